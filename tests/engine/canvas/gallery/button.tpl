{ "size": [126, 40],
  "Image": { "sprite": "skin.png#panel", "type": "Sliced", "color": "#3b82f6" },
  "Button": { "colors": { "highlightedColor": "#ffffff", "pressedColor": "#808080", "disabledColor": "#80808080" } },
  "children": [{ "name": "Label", "anchor": "stretch", "Text": { "fontSize": 16, "alignment": "MiddleCenter" } }] }
