{
  "template": "screen.tpl",
  "children": [
    { "note": "The axes it drives are the ones the hero's entity reads.",
      "name": "Stick", "anchor": "bottom-left", "size": 240, "position": [20, 124], "Image": { "color": "#00000001" }, "XJoystick": {},
      "children": [
        { "name": "Background", "size": 150, "Image": { "color": "#16222e99" }, "children": [
          { "name": "Pivot", "size": 60, "Image": { "color": "#f0b85a" } },
          { "name": "RotateBg", "size": 16, "Image": { "color": "#f2efe6" } } ] },
        { "name": "FreeBackground", "size": 10 } ] },
    { "name": "Character", "template": "button.tpl", "anchor": "top-right", "size": [200, 60], "position": [-20, -96],
      "children": [{ "name": "Label", "Text": { "text": "Character", "fontSize": 22 } }] },
    { "name": "Letters", "template": "button.tpl", "anchor": "top-right", "size": [200, 60], "position": [-20, -166],
      "children": [{ "name": "Label", "Text": { "text": "Letters", "fontSize": 22 } }] },
    { "note": "The skill button: its label says whether the effect still plays.",
      "name": "Skill", "template": "button.tpl", "anchor": "bottom-right", "size": [160, 160], "position": [-30, 124],
      "children": [{ "name": "Label", "Text": { "text": "Shine", "fontSize": 24 } }] },
    { "name": "News", "anchor": "top", "size": [680, 56], "position": [0, -20], "Image": { "color": "#16222ed9" }, "children": [
      { "name": "Label", "anchor": "stretch", "Text": { "fontSize": 24, "color": "#f0b85a", "alignment": "MiddleCenter" } } ] },
    { "name": "Settings", "anchor": "bottom", "size": [680, 88], "position": [0, 20], "Image": { "color": "#16222ed9" }, "children": [
      { "name": "Graphics", "template": "button.tpl", "anchor": "left", "size": [224, 60], "position": [14, 0],
        "children": [{ "name": "Label", "Text": { "fontSize": 22 } }] },
      { "name": "Weather", "template": "button.tpl", "anchor": "left", "size": [224, 60], "position": [250, 0],
        "children": [{ "name": "Label", "Text": { "fontSize": 22 } }] },
      { "name": "Caption", "anchor": "right", "size": [170, 30], "position": [-18, 16],
        "Text": { "text": "Volume", "fontSize": 22, "color": "#f2efe6", "alignment": "MiddleCenter" } },
      { "name": "Volume", "anchor": "right", "size": [170, 20], "position": [-18, -18], "Image": { "color": "#3a5269" },
        "Slider": { "fillRect": "Fill", "value": 1 },
        "children": [{ "name": "Fill", "anchor": "stretch", "Image": { "color": "#f0b85a" } }] } ] }
  ]
}
