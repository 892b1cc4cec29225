{ "size": [264, 36],
  "Image": { "sprite": "skin.png#panel", "type": "Sliced", "color": "#111722" },
  "InputField": { "textComponent": "Text", "placeholder": "Hint" },
  "children": [
    { "name": "Hint", "anchor": "stretch", "margin": [10, 6, 10, 6],
      "Text": { "fontSize": 16, "color": "#5b6b88", "alignment": "MiddleLeft" } },
    { "name": "Text", "anchor": "stretch", "margin": [10, 6, 10, 6],
      "Text": { "fontSize": 16, "alignment": "MiddleLeft" } }
  ] }
