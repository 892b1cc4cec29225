{
 "layer": "UI",
 "Canvas": {
  "renderMode": "ScreenSpaceOverlay",
  "overrideSorting": true,
  "sortingOrder": 32000
 },
 "CanvasScaler": {
  "uiScaleMode": "ScaleWithScreenSize",
  "referenceResolution": [
   960,
   540
  ],
  "screenMatchMode": "MatchWidthOrHeight",
  "matchWidthOrHeight": 0.5
 },
 "GraphicRaycaster": {},
 "XProfilerDownloadDetails": {
  "btnLabel": "Root/Button/Label",
  "btnLabel2": "Root/Button/Label2",
  "root": "Root",
  "drag": "Root/Button",
  "listTs": "Root/List/GUIArea",
  "toggleGroup": "Root/Toggles",
  "listGroup": "Root/List",
  "detailsList": "Root/List/Details",
  "downGroupList": "Root/List/Groups",
  "toggles": [
   "Root/Toggles/Toggle0",
   "Root/Toggles/Toggle1",
   "Root/Toggles/Toggle2",
   "Root/Toggles/Toggle3",
   "Root/Toggles/Toggle4",
   "Root/Toggles/Toggle5"
  ],
  "testLoadToggle": "Root/Toggles/TestLoad",
  "unState": "Root/Toggles/UnState",
  "unNum": "Root/Toggles/UnNum"
 },
 "children": [
  {
   "name": "Root",
   "anchor": "top-left",
   "pivot": [
    0,
    1
   ],
   "size": [
    420,
    442
   ],
   "position": [
    100,
    -82
   ],
   "children": [
    {
     "name": "Button",
     "anchor": "top-left",
     "pivot": [
      0,
      1
     ],
     "size": [
      240,
      64
     ],
     "Image": {
      "color": "#16222ee6"
     },
     "XProfilerDragButton": {},
     "children": [
      {
       "name": "Label",
       "anchor": "stretch-top",
       "pivot": [
        0.5,
        1
       ],
       "size": [
        -12,
        30
       ],
       "position": [
        0,
        -2
       ],
       "Text": {
        "text": "",
        "fontSize": 20,
        "color": "#f2efe6",
        "alignment": "MiddleLeft"
       }
      },
      {
       "name": "Label2",
       "anchor": "stretch-bottom",
       "pivot": [
        0.5,
        0
       ],
       "size": [
        -12,
        30
       ],
       "position": [
        0,
        2
       ],
       "Text": {
        "text": "",
        "fontSize": 20,
        "color": "#b1ffce",
        "alignment": "MiddleLeft"
       }
      }
     ]
    },
    {
     "name": "Toggles",
     "anchor": "top-left",
     "pivot": [
      0,
      1
     ],
     "size": [
      420,
      116
     ],
     "position": [
      0,
      -70
     ],
     "CanvasGroup": {},
     "ToggleGroup": {
      "allowSwitchOff": false
     },
     "children": [
      {
       "name": "Toggle0",
       "anchor": "top-left",
       "pivot": [
        0,
        1
       ],
       "size": [
        136,
        36
       ],
       "position": [
        0,
        0
       ],
       "Image": {
        "color": "#24364a"
       },
       "Toggle": {
        "group": "..",
        "graphic": "Checkmark",
        "isOn": true
       },
       "children": [
        {
         "name": "Checkmark",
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
        },
        {
         "name": "Label",
         "anchor": "stretch",
         "Text": {
          "text": "下载中",
          "fontSize": 18,
          "color": "#f2efe6",
          "alignment": "MiddleCenter"
         }
        }
       ]
      },
      {
       "name": "Toggle1",
       "anchor": "top-left",
       "pivot": [
        0,
        1
       ],
       "size": [
        136,
        36
       ],
       "position": [
        140,
        0
       ],
       "Image": {
        "color": "#24364a"
       },
       "Toggle": {
        "group": "..",
        "graphic": "Checkmark",
        "isOn": false
       },
       "children": [
        {
         "name": "Checkmark",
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
        },
        {
         "name": "Label",
         "anchor": "stretch",
         "Text": {
          "text": "失败",
          "fontSize": 18,
          "color": "#f2efe6",
          "alignment": "MiddleCenter"
         }
        }
       ]
      },
      {
       "name": "Toggle2",
       "anchor": "top-left",
       "pivot": [
        0,
        1
       ],
       "size": [
        136,
        36
       ],
       "position": [
        280,
        0
       ],
       "Image": {
        "color": "#24364a"
       },
       "Toggle": {
        "group": "..",
        "graphic": "Checkmark",
        "isOn": false
       },
       "children": [
        {
         "name": "Checkmark",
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
        },
        {
         "name": "Label",
         "anchor": "stretch",
         "Text": {
          "text": "中断",
          "fontSize": 18,
          "color": "#f2efe6",
          "alignment": "MiddleCenter"
         }
        }
       ]
      },
      {
       "name": "Toggle3",
       "anchor": "top-left",
       "pivot": [
        0,
        1
       ],
       "size": [
        136,
        36
       ],
       "position": [
        0,
        -40
       ],
       "Image": {
        "color": "#24364a"
       },
       "Toggle": {
        "group": "..",
        "graphic": "Checkmark",
        "isOn": false
       },
       "children": [
        {
         "name": "Checkmark",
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
        },
        {
         "name": "Label",
         "anchor": "stretch",
         "Text": {
          "text": "完成",
          "fontSize": 18,
          "color": "#f2efe6",
          "alignment": "MiddleCenter"
         }
        }
       ]
      },
      {
       "name": "Toggle4",
       "anchor": "top-left",
       "pivot": [
        0,
        1
       ],
       "size": [
        136,
        36
       ],
       "position": [
        140,
        -40
       ],
       "Image": {
        "color": "#24364a"
       },
       "Toggle": {
        "group": "..",
        "graphic": "Checkmark",
        "isOn": false
       },
       "children": [
        {
         "name": "Checkmark",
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
        },
        {
         "name": "Label",
         "anchor": "stretch",
         "Text": {
          "text": "后台分组",
          "fontSize": 18,
          "color": "#f2efe6",
          "alignment": "MiddleCenter"
         }
        }
       ]
      },
      {
       "name": "Toggle5",
       "anchor": "top-left",
       "pivot": [
        0,
        1
       ],
       "size": [
        136,
        36
       ],
       "position": [
        280,
        -40
       ],
       "Image": {
        "color": "#24364a"
       },
       "Toggle": {
        "group": "..",
        "graphic": "Checkmark",
        "isOn": false
       },
       "children": [
        {
         "name": "Checkmark",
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
        },
        {
         "name": "Label",
         "anchor": "stretch",
         "Text": {
          "text": "加载中",
          "fontSize": 18,
          "color": "#f2efe6",
          "alignment": "MiddleCenter"
         }
        }
       ]
      },
      {
       "name": "TestLoad",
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
        0,
        -80
       ],
       "Image": {
        "color": "#24364a"
       },
       "Toggle": {
        "graphic": "Checkmark",
        "isOn": false
       },
       "children": [
        {
         "name": "Checkmark",
         "anchor": "left",
         "pivot": [
          0,
          0.5
         ],
         "size": [
          20,
          20
         ],
         "position": [
          8,
          0
         ],
         "Image": {
          "color": "#f0b85a"
         }
        },
        {
         "name": "Label",
         "anchor": "stretch",
         "margin": [
          34,
          0,
          0,
          0
         ],
         "Text": {
          "text": "慢速加载",
          "fontSize": 18,
          "color": "#f2efe6",
          "alignment": "MiddleLeft"
         }
        }
       ]
      },
      {
       "name": "UnState",
       "anchor": "top-left",
       "pivot": [
        0,
        1
       ],
       "size": [
        24,
        24
       ],
       "position": [
        200,
        -86
       ],
       "Image": {
        "color": "#808080"
       }
      },
      {
       "name": "UnNum",
       "anchor": "top-left",
       "pivot": [
        0,
        1
       ],
       "size": [
        188,
        36
       ],
       "position": [
        232,
        -80
       ],
       "Text": {
        "text": "",
        "fontSize": 18,
        "color": "#f2efe6",
        "alignment": "MiddleLeft"
       }
      }
     ]
    },
    {
     "name": "List",
     "anchor": "top-left",
     "pivot": [
      0,
      1
     ],
     "size": [
      420,
      250
     ],
     "position": [
      0,
      -192
     ],
     "CanvasGroup": {},
     "children": [
      {
       "name": "GUIArea",
       "anchor": "stretch"
      },
      {
       "name": "Details",
       "anchor": "stretch",
       "RectMask": {},
       "Image": {
        "color": "#00000055"
       },
       "XListView": {
        "template": "Item",
        "m_Spacing": [
         0,
         2
        ]
       },
       "XScrollRect": {
        "content": "Content",
        "horizontal": false
       },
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
        },
        {
         "name": "Item",
         "anchor": "stretch-top",
         "pivot": [
          0.5,
          1
         ],
         "size": [
          0,
          34
         ],
         "Image": {
          "color": "#24364acc"
         },
         "children": [
          {
           "name": "Text",
           "anchor": "stretch",
           "margin": [
            8,
            0,
            8,
            0
           ],
           "Text": {
            "text": "",
            "fontSize": 18,
            "color": "#f2efe6",
            "alignment": "MiddleLeft"
           }
          }
         ]
        }
       ]
      },
      {
       "name": "Groups",
       "anchor": "stretch",
       "RectMask": {},
       "Image": {
        "color": "#00000055"
       },
       "XListView": {
        "template": "Item",
        "m_Spacing": [
         0,
         2
        ]
       },
       "XScrollRect": {
        "content": "Content",
        "horizontal": false
       },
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
        },
        {
         "name": "Item",
         "anchor": "stretch-top",
         "pivot": [
          0.5,
          1
         ],
         "size": [
          0,
          64
         ],
         "Image": {
          "color": "#24364acc"
         },
         "children": [
          {
           "name": "Text",
           "anchor": "top-left",
           "pivot": [
            0,
            1
           ],
           "size": [
            190,
            30
           ],
           "position": [
            8,
            -4
           ],
           "Text": {
            "text": "",
            "fontSize": 18,
            "color": "#f2efe6",
            "alignment": "MiddleLeft"
           }
          },
          {
           "name": "Textsize",
           "anchor": "top-left",
           "pivot": [
            0,
            1
           ],
           "size": [
            180,
            30
           ],
           "position": [
            200,
            -4
           ],
           "Text": {
            "text": "",
            "fontSize": 18,
            "color": "#f2efe6",
            "alignment": "MiddleLeft"
           }
          },
          {
           "name": "Imagestate",
           "anchor": "top-right",
           "pivot": [
            1,
            1
           ],
           "size": [
            20,
            20
           ],
           "position": [
            -8,
            -9
           ],
           "Image": {
            "color": "#808080"
           }
          },
          {
           "name": "Slider",
           "anchor": "stretch-bottom",
           "pivot": [
            0.5,
            0
           ],
           "size": [
            -16,
            6
           ],
           "position": [
            0,
            28
           ],
           "Image": {
            "color": "#101820"
           },
           "Slider": {
            "fillRect": "Fill Area/Fill",
            "minValue": 0,
            "maxValue": 1
           },
           "children": [
            {
             "name": "Fill Area",
             "anchor": "stretch",
             "children": [
              {
               "name": "Fill",
               "anchor": "stretch",
               "Image": {
                "color": "#5ac46a"
               }
              }
             ]
            }
           ]
          },
          {
           "name": "Textcurr",
           "anchor": "stretch-bottom",
           "pivot": [
            0.5,
            0
           ],
           "size": [
            -16,
            24
           ],
           "position": [
            0,
            2
           ],
           "Text": {
            "text": "--",
            "fontSize": 16,
            "color": "#b1ffce",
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
