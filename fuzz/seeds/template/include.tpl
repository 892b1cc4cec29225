{ "children": [{ "template": "input.tpl#a/b" }] }
