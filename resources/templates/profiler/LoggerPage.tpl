{
 "anchor": "stretch",
 "layer": "UI",
 "XProfilerLoggerPage": {},
 "children": [
  {
   "name": "Horizontal Layout",
   "anchor": "stretch",
   "margin": 8,
   "children": [
    {
     "name": "Buttons",
     "anchor": "stretch-top",
     "pivot": [
      0.5,
      1
     ],
     "size": [
      0,
      40
     ],
     "XButtonGroup": {},
     "children": [
      {
       "name": "top",
       "anchor": "top-left",
       "pivot": [
        0,
        1
       ],
       "size": [
        96,
        40
       ],
       "position": [
        860,
        0
       ],
       "Image": {
        "color": "#24364a"
       },
       "XButton": {},
       "children": [
        {
         "name": "Text",
         "anchor": "stretch",
         "Text": {
          "text": "Top",
          "fontSize": 20,
          "color": "#e8eef2",
          "alignment": "MiddleCenter"
         }
        }
       ]
      },
      {
       "name": "bottom",
       "anchor": "top-left",
       "pivot": [
        0,
        1
       ],
       "size": [
        96,
        40
       ],
       "position": [
        960,
        0
       ],
       "Image": {
        "color": "#24364a"
       },
       "XButton": {},
       "children": [
        {
         "name": "Text",
         "anchor": "stretch",
         "Text": {
          "text": "Bottom",
          "fontSize": 20,
          "color": "#e8eef2",
          "alignment": "MiddleCenter"
         }
        }
       ]
      },
      {
       "name": "clear",
       "anchor": "top-left",
       "pivot": [
        0,
        1
       ],
       "size": [
        96,
        40
       ],
       "position": [
        1060,
        0
       ],
       "Image": {
        "color": "#24364a"
       },
       "XButton": {},
       "children": [
        {
         "name": "Text",
         "anchor": "stretch",
         "Text": {
          "text": "Clear",
          "fontSize": 20,
          "color": "#e8eef2",
          "alignment": "MiddleCenter"
         }
        }
       ]
      },
      {
       "name": "btn0",
       "anchor": "top-left",
       "pivot": [
        0,
        1
       ],
       "size": [
        110,
        40
       ],
       "position": [
        380,
        0
       ],
       "Image": {
        "color": "#24364a"
       },
       "XButton": {
        "m_Group": "..",
        "selectedSceneObject": "./Mark"
       },
       "children": [
        {
         "name": "Text",
         "anchor": "stretch",
         "Text": {
          "text": "All",
          "fontSize": 20,
          "color": "#e8eef2",
          "alignment": "MiddleCenter"
         }
        },
        {
         "name": "Mark",
         "anchor": "stretch-bottom",
         "pivot": [
          0.5,
          0
         ],
         "size": [
          0,
          4
         ],
         "Image": {
          "color": "#f0b85a"
         }
        }
       ]
      },
      {
       "name": "btn1",
       "anchor": "top-left",
       "pivot": [
        0,
        1
       ],
       "size": [
        110,
        40
       ],
       "position": [
        494,
        0
       ],
       "Image": {
        "color": "#24364a"
       },
       "XButton": {
        "m_Group": "..",
        "selectedSceneObject": "./Mark"
       },
       "children": [
        {
         "name": "Text",
         "anchor": "stretch",
         "Text": {
          "text": "Log",
          "fontSize": 20,
          "color": "#e8eef2",
          "alignment": "MiddleCenter"
         }
        },
        {
         "name": "Mark",
         "anchor": "stretch-bottom",
         "pivot": [
          0.5,
          0
         ],
         "size": [
          0,
          4
         ],
         "Image": {
          "color": "#f0b85a"
         }
        }
       ]
      },
      {
       "name": "btn2",
       "anchor": "top-left",
       "pivot": [
        0,
        1
       ],
       "size": [
        110,
        40
       ],
       "position": [
        608,
        0
       ],
       "Image": {
        "color": "#24364a"
       },
       "XButton": {
        "m_Group": "..",
        "selectedSceneObject": "./Mark"
       },
       "children": [
        {
         "name": "Text",
         "anchor": "stretch",
         "Text": {
          "text": "Warning",
          "fontSize": 20,
          "color": "#e8eef2",
          "alignment": "MiddleCenter"
         }
        },
        {
         "name": "Mark",
         "anchor": "stretch-bottom",
         "pivot": [
          0.5,
          0
         ],
         "size": [
          0,
          4
         ],
         "Image": {
          "color": "#f0b85a"
         }
        }
       ]
      },
      {
       "name": "btn3",
       "anchor": "top-left",
       "pivot": [
        0,
        1
       ],
       "size": [
        110,
        40
       ],
       "position": [
        722,
        0
       ],
       "Image": {
        "color": "#24364a"
       },
       "XButton": {
        "m_Group": "..",
        "selectedSceneObject": "./Mark"
       },
       "children": [
        {
         "name": "Text",
         "anchor": "stretch",
         "Text": {
          "text": "Error",
          "fontSize": 20,
          "color": "#e8eef2",
          "alignment": "MiddleCenter"
         }
        },
        {
         "name": "Mark",
         "anchor": "stretch-bottom",
         "pivot": [
          0.5,
          0
         ],
         "size": [
          0,
          4
         ],
         "Image": {
          "color": "#f0b85a"
         }
        }
       ]
      }
     ]
    },
    {
     "name": "ListView",
     "anchor": "top-left",
     "pivot": [
      0,
      1
     ],
     "size": [
      760,
      534
     ],
     "position": [
      0,
      -50
     ],
     "Image": {
      "color": "#1b2733"
     },
     "XScrollRect": {
      "content": "Viewport/Content",
      "viewport": "Viewport",
      "horizontal": false
     },
     "XListView": {
      "template": "Item",
      "m_Spacing": [
       0,
       2
      ]
     },
     "ToggleGroup": {
      "allowSwitchOff": true
     },
     "children": [
      {
       "name": "Viewport",
       "anchor": "stretch",
       "margin": [
        0,
        0,
        0,
        0
       ],
       "RectMask": {},
       "children": [
        {
         "name": "Content",
         "anchor": "stretch-top",
         "pivot": [
          0.5,
          1
         ],
         "size": [
          0,
          0
         ]
        }
       ]
      },
      {
       "name": "Item",
       "anchor": "top-left",
       "pivot": [
        0,
        1
       ],
       "size": [
        760,
        30
       ],
       "Image": {
        "color": "#24364a"
       },
       "Toggle": {
        "group": "..",
        "graphic": "Selected"
       },
       "children": [
        {
         "name": "Selected",
         "anchor": "stretch",
         "Image": {
          "color": "#3b5878"
         }
        },
        {
         "name": "Text",
         "anchor": "stretch",
         "margin": [
          8,
          0,
          8,
          0
         ],
         "RichText": {
          "text": "",
          "fontSize": 17,
          "color": "#e8eef2",
          "alignment": "MiddleLeft",
          "verticalOverflow": "Ellipsis"
         }
        }
       ]
      }
     ]
    },
    {
     "name": "Scroll View",
     "anchor": "top-left",
     "pivot": [
      0,
      1
     ],
     "size": [
      490,
      534
     ],
     "position": [
      770,
      -50
     ],
     "Image": {
      "color": "#1b2733"
     },
     "RectMask": {},
     "ScrollRect": {
      "content": "Viewport/Content",
      "viewport": "Viewport",
      "horizontal": false
     },
     "children": [
      {
       "name": "Viewport",
       "anchor": "stretch",
       "children": [
        {
         "name": "Content",
         "anchor": "stretch-top",
         "pivot": [
          0.5,
          1
         ],
         "size": [
          0,
          2000
         ],
         "margin": [
          10,
          0,
          10,
          8
         ],
         "Text": {
          "text": "",
          "fontSize": 17,
          "color": "#e8eef2",
          "alignment": "UpperLeft"
         }
        }
       ]
      }
     ]
    }
   ]
  }
 ]
}
