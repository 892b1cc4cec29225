{ "children": [ { "name": "HUDText", "size": [160, 48], "children": [
  { "name": "Image_skill", "anchor": "stretch", "Image": { "sprite": "white.png", "color": "#00000000", "raycastTarget": false } },
  { "name": "Text", "anchor": "stretch", "XRichText": { "text": "", "fontSize": 36, "alignment": "MiddleCenter", "raycastTarget": false } } ] } ] }
