{
  "note": "A figure's head display: its name over a bar whose trailing part shows what was just lost.",
  "size": [120, 14], "children": [
    { "name": "bar", "size": [120, 14], "children": [
      { "name": "back", "anchor": "stretch", "Image": { "sprite": "white.png", "color": "#16222ed9", "raycastTarget": false } },
      { "name": "progress_tween_img", "anchor": "stretch", "margin": 2,
        "Image": { "sprite": "white.png", "type": "Filled", "fillMethod": "Horizontal", "color": "#f2efe6", "raycastTarget": false } },
      { "name": "progress_img", "anchor": "stretch", "margin": 2,
        "XImage": { "sprite": "white.png", "type": "Filled", "fillMethod": "Horizontal", "color": "#c8503c", "raycastTarget": false } } ] },
    { "name": "label", "size": [200, 30], "position": [0, 22],
      "XRichText": { "text": "", "fontSize": 20, "alignment": "MiddleCenter", "raycastTarget": false } }
  ]
}
