{ "note": "Every graphic and control, for a screen of 960 by 540.",
  "Canvas": {}, "GraphicRaycaster": {}, "EventSystem": {},
  "children": [
    { "name": "Backdrop", "anchor": "stretch", "Image": { "color": "#151a24" } },
    { "name": "Heading", "anchor": "top-left", "position": [20, -12], "size": [600, 48],
      "RichText": { "text": "Waystone 界面一览", "fontSize": 30, "alignment": "MiddleLeft",
                    "enableVertexGradient": true,
                    "colorGradient": { "bottomLeft": "#f5b942", "bottomRight": "#f5b942" } } },

    { "name": "Graphics", "template": "card.tpl", "position": [20, -68], "children": [
      { "name": "Title", "Text": { "text": "Graphics 图形" } },
      { "name": "Images", "size": [264, 128], "GridLayoutGroup": { "cellSize": [57, 57], "spacing": [12, 12] }, "children": [
        { "name": "Simple", "Image": { "sprite": "skin.png#disc", "color": "#f87171" } },
        { "name": "Sliced", "Image": { "sprite": "skin.png#panel", "type": "Sliced", "color": "#fbbf24" } },
        { "name": "Tiled", "Image": { "sprite": "skin.png#disc", "type": "Tiled", "color": "#34d399" } },
        { "name": "Filled", "Image": { "sprite": "skin.png#disc", "type": "Filled", "fillOrigin": 2, "fillAmount": 0.7,
                                       "color": "#60a5fa" } },
        { "name": "Raw", "RawImage": { "texture": "skin.png", "uvRect": [0.525, 0, 0.2, 1], "color": "#c084fc" } },
        { "name": "Masked", "Image": { "sprite": "skin.png#disc" }, "Mask": {}, "children": [
          { "name": "Band", "size": [120, 22], "rotation": [0, 0, 45], "Image": { "color": "#f472b6" } }] },
        { "name": "Faded", "CanvasGroup": { "alpha": 0.4 }, "Image": { "sprite": "skin.png#panel", "type": "Sliced" } },
        { "name": "Outlined", "Text": { "text": "战", "fontSize": 40, "alignment": "MiddleCenter" },
          "Outline": { "effectColor": "#dc2626" } }
      ] },
      { "name": "Plain", "size": [264, 0], "ContentSizeFitter": { "verticalFit": "PreferredSize" },
        "Text": { "fontSize": 16, "color": "#dbe4f5",
                  "text": "Plain text wraps between words, with <color=#fbbf24>colour</color>, <b>bold</b> and <size=22>size</size>. 中文可以在字与字之间换行，标点不会落在行首。" } },
      { "name": "Rich", "size": [264, 0], "ContentSizeFitter": { "verticalFit": "PreferredSize" },
        "RichText": { "fontSize": 20, "spriteAsset": "icons.sprites",
                      "text": "Rich text with sprites <sprite=0> and a <link=shop><color=#60a5fa><u>link 商店</u></color></link>." } }
    ] },

    { "name": "Controls", "template": "card.tpl", "position": [332, -68], "children": [
      { "name": "Title", "Text": { "text": "Controls 控件" } },
      { "name": "Buttons", "size": [264, 40], "HorizontalLayoutGroup": { "spacing": 12 }, "children": [
        { "name": "Ok", "template": "button.tpl", "children": [{ "name": "Label", "Text": { "text": "确定 OK" } }] },
        { "name": "Locked", "template": "button.tpl", "Button": { "interactable": false },
          "children": [{ "name": "Label", "Text": { "text": "Locked", "color": "#8fa3c7" } }] }
      ] },
      { "name": "Music", "template": "toggle.tpl", "children": [{ "name": "Label", "Text": { "text": "音乐 Music" } }] },
      { "name": "Modes", "size": [264, 28], "HorizontalLayoutGroup": { "spacing": 12 }, "ToggleGroup": {}, "children": [
        { "name": "Easy", "template": "radio.tpl", "Toggle": { "group": "..", "isOn": true },
          "children": [{ "name": "Label", "Text": { "text": "Easy" } }] },
        { "name": "Hard", "template": "radio.tpl", "Toggle": { "group": ".." },
          "children": [{ "name": "Label", "Text": { "text": "Hard" } }] }
      ] },
      { "name": "Volume", "size": [264, 28],
        "Slider": { "value": 30, "maxValue": 100, "wholeNumbers": true, "fillRect": "Track/Fill",
                    "handleRect": "Rail/Handle", "targetGraphic": "Rail/Handle" },
        "children": [
          { "name": "Track", "anchor": "stretch", "margin": [0, 9, 0, 9],
            "Image": { "sprite": "skin.png#panel", "type": "Sliced", "color": "#111722" },
            "children": [{ "name": "Fill", "anchor": "stretch",
                           "Image": { "sprite": "skin.png#panel", "type": "Sliced", "color": "#3b82f6" } }] },
          { "name": "Rail", "anchor": "stretch", "margin": [12, 0, 12, 0],
            "children": [{ "name": "Handle", "size": 24, "Image": { "sprite": "skin.png#disc" } }] }
        ] },
      { "name": "Name", "template": "field.tpl", "children": [{ "name": "Hint", "Text": { "text": "角色名 Name" } }] },
      { "name": "Password", "template": "field.tpl", "InputField": { "contentType": "Password" },
        "children": [{ "name": "Hint", "Text": { "text": "密码 Password" } }] },
      { "name": "Server", "template": "row.tpl",
        "Dropdown": { "value": 1, "options": ["青云 Azure", "长安 Capital", "蓬莱 Isle"], "captionText": "Label",
                      "listTemplate": "List" },
        "children": [
          { "name": "Arrow", "anchor": "right", "position": [-6, 0], "size": 24, "Image": { "sprite": "skin.png#arrow" } },
          { "name": "List", "active": false, "anchor": "stretch-bottom", "pivot": [0.5, 1], "size": [0, 150],
            "position": [0, -2], "Image": { "sprite": "skin.png#panel", "type": "Sliced", "color": "#3f4e6c" },
            "RectMask": {}, "ScrollRect": { "content": "Rows", "horizontal": false, "movementType": "Clamped" },
            "children": [{ "name": "Rows", "anchor": "stretch-top", "children": [
              { "name": "Row", "template": "toggle.tpl", "anchor": "stretch-top", "size": [-12, 32] }] }] }
        ] }
    ] },

    { "name": "Lists", "template": "card.tpl", "position": [644, -68], "children": [
      { "name": "Title", "Text": { "text": "Scrolling 滚动" } },
      { "name": "Scroll", "size": [264, 380], "RectMask": {}, "Image": { "color": "#00000000" },
        "ScrollRect": { "content": "Content", "horizontal": false },
        "children": [{ "name": "Content", "anchor": "stretch-top", "VerticalLayoutGroup": { "spacing": 4 },
                       "ContentSizeFitter": { "verticalFit": "PreferredSize" } }] }
    ] }
  ] }
