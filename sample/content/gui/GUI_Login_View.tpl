{
  "template": "screen.tpl",
  "children": [
    { "name": "Backdrop", "anchor": "stretch", "Image": { "color": "#16222e" } },
    { "name": "Title", "anchor": "center", "size": [640, 110], "position": [0, 190],
      "Text": { "text": "WAYSTONE", "fontSize": 84, "color": "#f0b85a", "alignment": "MiddleCenter" } },
    { "name": "Status", "anchor": "center", "size": [640, 60], "position": [0, 100],
      "Text": { "text": "Every road begins at a stone", "fontSize": 26, "color": "#9db4c4", "alignment": "MiddleCenter" } },
    { "name": "Login", "template": "button.tpl", "anchor": "center", "position": [0, -20], "Image": { "color": "#f0b85a" },
      "children": [{ "name": "Label", "Text": { "text": "Log in", "color": "#16222e" } }] },
    { "name": "Realms", "anchor": "center", "size": [400, 280], "position": [0, -110], "VerticalLayoutGroup": { "spacing": 16 } },
    { "name": "Version", "anchor": "bottom", "size": [400, 30], "position": [0, 24],
      "Text": { "fontSize": 20, "color": "#6f8797", "alignment": "MiddleCenter" } }
  ]
}
