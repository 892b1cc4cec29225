{
  "note": "The numbers that rise from a hit. The group's order is its number: damage is group 0.",
  "anchor": "stretch", "HUDFloatRoot": { "actives": "Actives", "defaultSource": "head_number.tpl" }, "children": [
    { "name": "Actives", "anchor": "stretch" },
    { "name": "damage", "anchor": "stretch", "HUDTextGroup": { "className": "damage", "direction": "Up", "yAcceleration": 3,
      "fontSize": 40, "fontColor": "#ffd060", "destroyTime": 2,
      "scaleCurve": { "keys": [[0, 1.5], [0.25, 1]] }, "alphaCurve": { "keys": [[0, 1], [2, 0]] } } }
  ]
}
