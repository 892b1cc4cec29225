{ "template": "toggle.tpl",
  "children": [
    { "name": "Box", "Image": { "sprite": "skin.png#disc", "type": "Simple" } },
    { "name": "Box/Mark", "size": 14, "Image": { "sprite": "skin.png#disc" } }
  ] }
