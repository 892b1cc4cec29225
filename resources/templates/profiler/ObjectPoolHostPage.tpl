{
 "anchor": "stretch",
 "layer": "UI",
 "XProfilerObjectPoolHostPage": {},
 "children": [
  {
   "name": "Horizontal Layout",
   "anchor": "stretch",
   "margin": 8,
   "children": [
    {
     "name": "ListView",
     "anchor": "top-left",
     "pivot": [
      0,
      1
     ],
     "size": [
      800,
      536
     ],
     "position": [
      0,
      0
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
       "name": "Head",
       "anchor": "stretch-top",
       "pivot": [
        0.5,
        1
       ],
       "size": [
        0,
        32
       ],
       "ToggleGroup": {
        "allowSwitchOff": false
       },
       "children": [
        {
         "name": "Button_name",
         "anchor": "top-left",
         "pivot": [
          0,
          1
         ],
         "size": [
          418,
          32
         ],
         "position": [
          0,
          0
         ],
         "Image": {
          "color": "#2f4760"
         },
         "Toggle": {
          "group": "..",
          "graphic": "On"
         },
         "children": [
          {
           "name": "On",
           "anchor": "stretch-bottom",
           "size": [
            0,
            3
           ],
           "pivot": [
            0.5,
            0
           ],
           "Image": {
            "color": "#f0b85a"
           }
          },
          {
           "name": "Label",
           "anchor": "stretch",
           "Text": {
            "text": "Pool",
            "fontSize": 18,
            "color": "#f0b85a",
            "alignment": "MiddleCenter"
           }
          }
         ]
        },
        {
         "name": "Button_type",
         "anchor": "top-left",
         "pivot": [
          0,
          1
         ],
         "size": [
          248,
          32
         ],
         "position": [
          420,
          0
         ],
         "Image": {
          "color": "#2f4760"
         },
         "Toggle": {
          "group": "..",
          "graphic": "On"
         },
         "children": [
          {
           "name": "On",
           "anchor": "stretch-bottom",
           "size": [
            0,
            3
           ],
           "pivot": [
            0.5,
            0
           ],
           "Image": {
            "color": "#f0b85a"
           }
          },
          {
           "name": "Label",
           "anchor": "stretch",
           "Text": {
            "text": "Type",
            "fontSize": 18,
            "color": "#f0b85a",
            "alignment": "MiddleCenter"
           }
          }
         ]
        },
        {
         "name": "Button_num",
         "anchor": "top-left",
         "pivot": [
          0,
          1
         ],
         "size": [
          128,
          32
         ],
         "position": [
          670,
          0
         ],
         "Image": {
          "color": "#2f4760"
         },
         "Toggle": {
          "group": "..",
          "graphic": "On"
         },
         "children": [
          {
           "name": "On",
           "anchor": "stretch-bottom",
           "size": [
            0,
            3
           ],
           "pivot": [
            0.5,
            0
           ],
           "Image": {
            "color": "#f0b85a"
           }
          },
          {
           "name": "Label",
           "anchor": "stretch",
           "Text": {
            "text": "Active/Free",
            "fontSize": 18,
            "color": "#f0b85a",
            "alignment": "MiddleCenter"
           }
          }
         ]
        }
       ]
      },
      {
       "name": "Viewport",
       "anchor": "stretch",
       "margin": [
        0,
        0,
        0,
        34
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
        800,
        32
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
         "name": "Horizontal Layout",
         "anchor": "stretch",
         "children": [
          {
           "name": "Text_name",
           "anchor": "top-left",
           "pivot": [
            0,
            1
           ],
           "size": [
            410,
            32
           ],
           "position": [
            6,
            0
           ],
           "Text": {
            "text": "",
            "fontSize": 17,
            "color": "#e8eef2",
            "alignment": "MiddleLeft"
           }
          },
          {
           "name": "Text_type",
           "anchor": "top-left",
           "pivot": [
            0,
            1
           ],
           "size": [
            240,
            32
           ],
           "position": [
            426,
            0
           ],
           "Text": {
            "text": "",
            "fontSize": 17,
            "color": "#e8eef2",
            "alignment": "MiddleLeft"
           }
          },
          {
           "name": "Text_num",
           "anchor": "top-left",
           "pivot": [
            0,
            1
           ],
           "size": [
            120,
            32
           ],
           "position": [
            676,
            0
           ],
           "Text": {
            "text": "",
            "fontSize": 17,
            "color": "#e8eef2",
            "alignment": "MiddleLeft"
           }
          }
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "ListView_2",
     "anchor": "top-left",
     "pivot": [
      0,
      1
     ],
     "size": [
      452,
      536
     ],
     "position": [
      812,
      0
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
        452,
        32
       ],
       "Image": {
        "color": "#24364a"
       },
       "children": [
        {
         "name": "Horizontal Layout",
         "anchor": "stretch",
         "children": [
          {
           "name": "Text_name",
           "anchor": "top-left",
           "pivot": [
            0,
            1
           ],
           "size": [
            438,
            32
           ],
           "position": [
            6,
            0
           ],
           "Text": {
            "text": "",
            "fontSize": 17,
            "color": "#e8eef2",
            "alignment": "MiddleLeft"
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
 ]
}
