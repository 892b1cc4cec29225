{
  "note": "The hero on a stage of its own: the stage's camera draws into the portrait, which a drag turns.",
  "template": "screen.tpl", "Canvas": { "sortingOrder": 5 },
  "children": [
    { "name": "Sheet", "size": [400, 520], "position": [0, 16], "Image": { "color": "#16222ef2" }, "children": [
      { "name": "Title", "anchor": "top", "size": [380, 44], "position": [0, -10],
        "Text": { "text": "Wanderer", "fontSize": 30, "color": "#f0b85a", "alignment": "MiddleCenter" } },
      { "name": "Portrait", "size": [270, 360], "position": [0, 14], "RawImage": {} },
      { "name": "Attack", "template": "button.tpl", "anchor": "bottom-left", "size": [180, 56], "position": [14, 12],
        "children": [{ "name": "Label", "Text": { "text": "Attack", "fontSize": 24 } }] },
      { "name": "Close", "template": "button.tpl", "anchor": "bottom-right", "size": [180, 56], "position": [-14, 12],
        "children": [{ "name": "Label", "Text": { "text": "Close", "fontSize": 24 } }] } ] }
  ]
}
