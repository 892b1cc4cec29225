{
  "note": "Channels on the left, the chosen channel's lines on the right, newest at the bottom.",
  "template": "screen.tpl", "Canvas": { "sortingOrder": 5 },
  "children": [
    { "name": "Sheet", "size": [660, 520], "position": [0, 16], "Image": { "color": "#16222ef2" }, "children": [
      { "name": "Close", "template": "button.tpl", "anchor": "bottom-right", "size": [180, 56], "position": [-14, 12],
        "children": [{ "name": "Label", "Text": { "text": "Close", "fontSize": 24 } }] } ] },
    { "name": "Channels", "size": [200, 420], "position": [-212, 40],
      "XListTreeView": { "templates": [{ "template": "Channel" }, { "template": "Topic", "gap": [0, 4] }],
        "m_scrollRect": "#XScrollRect", "m_viewPort": "ViewPort", "m_content": "ViewPort/Content" },
      "XScrollRect": { "content": "ViewPort/Content", "viewport": "ViewPort", "horizontal": false },
      "children": [
        { "name": "ViewPort", "anchor": "stretch", "RectMask": {}, "children": [{ "name": "Content", "size": 0 }] },
        { "name": "Channel", "size": [200, 56], "active": false, "Image": { "color": "#3a5269" },
          "XButton": { "selectedSceneObject": "On", "toggleTransition": "None" }, "children": [
            { "name": "On", "anchor": "stretch", "Image": { "color": "#4d6b87" } },
            { "name": "Text", "anchor": "stretch", "margin": [16, 0, 0, 0],
              "XRichText": { "fontSize": 24, "alignment": "MiddleLeft" } } ] },
        { "name": "Topic", "size": [200, 48], "active": false, "Image": { "color": "#26384a" },
          "XButton": { "selectedSceneObject": "On", "toggleTransition": "None" }, "children": [
            { "name": "On", "anchor": "stretch", "Image": { "color": "#f0b85a" } },
            { "name": "Text", "anchor": "stretch", "margin": [36, 0, 0, 0],
              "XRichText": { "fontSize": 22, "alignment": "MiddleLeft" } } ] } ] },
    { "name": "Chat", "size": [420, 420], "position": [104, 40], "RectMask": {}, "Image": { "color": "#0e1720" },
      "XScrollRect": { "content": "Content", "horizontal": false },
      "XFlexView": { "m_Template": "Line", "rowSpace": 8 },
      "children": [
        { "name": "Content", "size": 0 },
        { "name": "Line", "size": [400, 0], "ContentSizeFitter": { "verticalFit": "PreferredSize" },
          "Text": { "fontSize": 22, "color": "#f2efe6" } } ] }
  ]
}
