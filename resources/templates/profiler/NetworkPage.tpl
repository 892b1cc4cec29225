{
 "anchor": "stretch",
 "layer": "UI",
 "XProfilerNetworkPage": {},
 "children": [
  {
   "name": "Toggle",
   "anchor": "top-left",
   "pivot": [
    0,
    1
   ],
   "size": [
    180,
    36
   ],
   "position": [
    368,
    -8
   ],
   "Image": {
    "color": "#24364a"
   },
   "Toggle": {
    "graphic": "Check/Mark",
    "isOn": false
   },
   "children": [
    {
     "name": "Check",
     "anchor": "left",
     "size": 24,
     "position": [
      18,
      0
     ],
     "Image": {
      "color": "#0d151d"
     },
     "children": [
      {
       "name": "Mark",
       "anchor": "stretch",
       "margin": 4,
       "Image": {
        "color": "#f0b85a"
       }
      }
     ]
    },
    {
     "name": "Label",
     "anchor": "stretch",
     "margin": [
      40,
      0,
      0,
      0
     ],
     "Text": {
      "text": "Profiler",
      "fontSize": 20,
      "color": "#e8eef2",
      "alignment": "MiddleLeft"
     }
    }
   ]
  },
  {
   "name": "TotalText",
   "anchor": "top-left",
   "pivot": [
    0,
    1
   ],
   "size": [
    700,
    36
   ],
   "position": [
    570,
    -8
   ],
   "Text": {
    "text": "",
    "fontSize": 20,
    "color": "#e8eef2",
    "alignment": "MiddleLeft"
   }
  },
  {
   "name": "Horizontal Layout",
   "anchor": "stretch",
   "margin": [
    8,
    8,
    8,
    52
   ],
   "children": [
    {
     "name": "ListView",
     "anchor": "top-left",
     "pivot": [
      0,
      1
     ],
     "size": [
      626,
      540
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
          228,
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
            "text": "Name",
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
          68,
          32
         ],
         "position": [
          230,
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
            "text": "Num",
            "fontSize": 18,
            "color": "#f0b85a",
            "alignment": "MiddleCenter"
           }
          }
         ]
        },
        {
         "name": "Button_time",
         "anchor": "top-left",
         "pivot": [
          0,
          1
         ],
         "size": [
          148,
          32
         ],
         "position": [
          300,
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
            "text": "Time",
            "fontSize": 18,
            "color": "#f0b85a",
            "alignment": "MiddleCenter"
           }
          }
         ]
        },
        {
         "name": "Button_bytes",
         "anchor": "top-left",
         "pivot": [
          0,
          1
         ],
         "size": [
          174,
          32
         ],
         "position": [
          450,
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
            "text": "Bytes",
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
        626,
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
            220,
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
           "name": "Text_num",
           "anchor": "top-left",
           "pivot": [
            0,
            1
           ],
           "size": [
            60,
            32
           ],
           "position": [
            236,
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
           "name": "Text_time",
           "anchor": "top-left",
           "pivot": [
            0,
            1
           ],
           "size": [
            140,
            32
           ],
           "position": [
            306,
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
           "name": "Text_bytes",
           "anchor": "top-left",
           "pivot": [
            0,
            1
           ],
           "size": [
            166,
            32
           ],
           "position": [
            456,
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
     "name": "ListView_call",
     "anchor": "top-left",
     "pivot": [
      0,
      1
     ],
     "size": [
      626,
      540
     ],
     "position": [
      638,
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
          228,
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
            "text": "Name",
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
          68,
          32
         ],
         "position": [
          230,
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
            "text": "Num",
            "fontSize": 18,
            "color": "#f0b85a",
            "alignment": "MiddleCenter"
           }
          }
         ]
        },
        {
         "name": "Button_time",
         "anchor": "top-left",
         "pivot": [
          0,
          1
         ],
         "size": [
          148,
          32
         ],
         "position": [
          300,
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
            "text": "Time",
            "fontSize": 18,
            "color": "#f0b85a",
            "alignment": "MiddleCenter"
           }
          }
         ]
        },
        {
         "name": "Button_bytes",
         "anchor": "top-left",
         "pivot": [
          0,
          1
         ],
         "size": [
          174,
          32
         ],
         "position": [
          450,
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
            "text": "Bytes",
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
        626,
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
            220,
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
           "name": "Text_num",
           "anchor": "top-left",
           "pivot": [
            0,
            1
           ],
           "size": [
            60,
            32
           ],
           "position": [
            236,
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
           "name": "Text_time",
           "anchor": "top-left",
           "pivot": [
            0,
            1
           ],
           "size": [
            140,
            32
           ],
           "position": [
            306,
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
           "name": "Text_bytes",
           "anchor": "top-left",
           "pivot": [
            0,
            1
           ],
           "size": [
            166,
            32
           ],
           "position": [
            456,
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
