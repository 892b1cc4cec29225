{
 "anchor": "stretch",
 "layer": "UI",
 "XProfilerDebugPage": {},
 "children": [
  {
   "name": "InjectBtn",
   "anchor": "top-left",
   "pivot": [
    0,
    1
   ],
   "size": [
    220,
    44
   ],
   "position": [
    376,
    -16
   ],
   "Image": {
    "color": "#24364a"
   },
   "Button": {},
   "children": [
    {
     "name": "Text",
     "anchor": "stretch",
     "Text": {
      "text": "Inject",
      "fontSize": 20,
      "color": "#e8eef2",
      "alignment": "MiddleCenter"
     }
    },
    {
     "name": "InputField",
     "anchor": "right",
     "pivot": [
      0,
      0.5
     ],
     "size": [
      360,
      44
     ],
     "position": [
      12,
      0
     ],
     "Image": {
      "color": "#0d151d"
     },
     "InputField": {
      "textComponent": "Text",
      "placeholder": "Placeholder"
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
        "fontSize": 20,
        "color": "#e8eef2",
        "alignment": "MiddleLeft"
       }
      },
      {
       "name": "Placeholder",
       "anchor": "stretch",
       "margin": [
        8,
        0,
        8,
        0
       ],
       "Text": {
        "text": "host:port",
        "fontSize": 20,
        "color": "#5d7486",
        "alignment": "MiddleLeft"
       }
      }
     ]
    }
   ]
  },
  {
   "name": "SProfiler",
   "anchor": "top-left",
   "pivot": [
    0,
    1
   ],
   "size": [
    220,
    44
   ],
   "position": [
    376,
    -72
   ],
   "Image": {
    "color": "#24364a"
   },
   "Button": {},
   "children": [
    {
     "name": "Text",
     "anchor": "stretch",
     "Text": {
      "text": "LuaProfiler",
      "fontSize": 20,
      "color": "#e8eef2",
      "alignment": "MiddleCenter"
     }
    }
   ]
  },
  {
   "name": "AssetProfiler",
   "anchor": "top-left",
   "pivot": [
    0,
    1
   ],
   "size": [
    220,
    44
   ],
   "position": [
    376,
    -128
   ],
   "Image": {
    "color": "#24364a"
   },
   "Button": {},
   "children": [
    {
     "name": "Text",
     "anchor": "stretch",
     "Text": {
      "text": "AssetCache snapshot",
      "fontSize": 20,
      "color": "#e8eef2",
      "alignment": "MiddleCenter"
     }
    }
   ]
  },
  {
   "name": "Hierarchy",
   "anchor": "top-left",
   "pivot": [
    0,
    1
   ],
   "size": [
    220,
    44
   ],
   "position": [
    376,
    -184
   ],
   "Image": {
    "color": "#24364a"
   },
   "Button": {},
   "children": [
    {
     "name": "Text",
     "anchor": "stretch",
     "Text": {
      "text": "Hierarchy",
      "fontSize": 20,
      "color": "#e8eef2",
      "alignment": "MiddleCenter"
     }
    }
   ]
  },
  {
   "name": "LuaDebugBtn",
   "anchor": "top-left",
   "pivot": [
    0,
    1
   ],
   "size": [
    220,
    44
   ],
   "position": [
    376,
    -240
   ],
   "Image": {
    "color": "#24364a"
   },
   "Button": {},
   "children": [
    {
     "name": "Text",
     "anchor": "stretch",
     "Text": {
      "text": "Assert",
      "fontSize": 20,
      "color": "#e8eef2",
      "alignment": "MiddleCenter"
     }
    },
    {
     "name": "InputField",
     "anchor": "right",
     "pivot": [
      0,
      0.5
     ],
     "size": [
      360,
      44
     ],
     "position": [
      12,
      0
     ],
     "Image": {
      "color": "#0d151d"
     },
     "InputField": {
      "textComponent": "Text",
      "placeholder": "Placeholder"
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
        "fontSize": 20,
        "color": "#e8eef2",
        "alignment": "MiddleLeft"
       }
      },
      {
       "name": "Placeholder",
       "anchor": "stretch",
       "margin": [
        8,
        0,
        8,
        0
       ],
       "Text": {
        "text": "assertion",
        "fontSize": 20,
        "color": "#5d7486",
        "alignment": "MiddleLeft"
       }
      }
     ]
    }
   ]
  },
  {
   "name": "TimerProfiler",
   "anchor": "top-left",
   "pivot": [
    0,
    1
   ],
   "size": [
    220,
    44
   ],
   "position": [
    376,
    -296
   ],
   "Image": {
    "color": "#24364a"
   },
   "Button": {},
   "children": [
    {
     "name": "Text",
     "anchor": "stretch",
     "Text": {
      "text": "Timers",
      "fontSize": 20,
      "color": "#e8eef2",
      "alignment": "MiddleCenter"
     }
    }
   ]
  },
  {
   "name": "EventProfiler",
   "anchor": "top-left",
   "pivot": [
    0,
    1
   ],
   "size": [
    220,
    44
   ],
   "position": [
    376,
    -352
   ],
   "Image": {
    "color": "#24364a"
   },
   "Button": {},
   "children": [
    {
     "name": "Text",
     "anchor": "stretch",
     "Text": {
      "text": "Events",
      "fontSize": 20,
      "color": "#e8eef2",
      "alignment": "MiddleCenter"
     }
    }
   ]
  },
  {
   "name": "Resolution",
   "anchor": "top-left",
   "pivot": [
    0,
    1
   ],
   "size": [
    640,
    44
   ],
   "position": [
    376,
    -420
   ],
   "children": [
    {
     "name": "Text",
     "anchor": "left",
     "pivot": [
      0,
      0.5
     ],
     "size": [
      160,
      44
     ],
     "position": [
      0,
      0
     ],
     "Text": {
      "text": "",
      "fontSize": 20,
      "color": "#9db4c4",
      "alignment": "MiddleLeft"
     }
    },
    {
     "name": "AddButton_2",
     "anchor": "left",
     "pivot": [
      0,
      0.5
     ],
     "size": [
      56,
      44
     ],
     "position": [
      170,
      0
     ],
     "Image": {
      "color": "#24364a"
     },
     "Button": {},
     "children": [
      {
       "name": "Text",
       "anchor": "stretch",
       "Text": {
        "text": "-",
        "fontSize": 20,
        "color": "#e8eef2",
        "alignment": "MiddleCenter"
       }
      }
     ],
     "XProfilerLongClick": {}
    },
    {
     "name": "InputField",
     "anchor": "left",
     "pivot": [
      0,
      0.5
     ],
     "size": [
      220,
      44
     ],
     "position": [
      232,
      0
     ],
     "Image": {
      "color": "#0d151d"
     },
     "InputField": {
      "textComponent": "Text",
      "placeholder": "Placeholder"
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
        "fontSize": 20,
        "color": "#e8eef2",
        "alignment": "MiddleLeft"
       }
      },
      {
       "name": "Placeholder",
       "anchor": "stretch",
       "margin": [
        8,
        0,
        8,
        0
       ],
       "Text": {
        "text": "",
        "fontSize": 20,
        "color": "#5d7486",
        "alignment": "MiddleLeft"
       }
      }
     ]
    },
    {
     "name": "AddButton",
     "anchor": "left",
     "pivot": [
      0,
      0.5
     ],
     "size": [
      56,
      44
     ],
     "position": [
      458,
      0
     ],
     "Image": {
      "color": "#24364a"
     },
     "Button": {},
     "children": [
      {
       "name": "Text",
       "anchor": "stretch",
       "Text": {
        "text": "+",
        "fontSize": 20,
        "color": "#e8eef2",
        "alignment": "MiddleCenter"
       }
      }
     ],
     "XProfilerLongClick": {}
    }
   ]
  }
 ]
}
