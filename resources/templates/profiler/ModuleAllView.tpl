{
 "anchor": "stretch",
 "layer": "UI",
 "XProfilerModuleAllView": {},
 "children": [
  {
   "name": "InputField",
   "anchor": "top-left",
   "pivot": [
    0,
    1
   ],
   "size": [
    400,
    40
   ],
   "position": [
    368,
    -8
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
      "text": "Search",
      "fontSize": 20,
      "color": "#5d7486",
      "alignment": "MiddleLeft"
     }
    }
   ]
  },
  {
   "name": "Count_Text",
   "anchor": "top-left",
   "pivot": [
    0,
    1
   ],
   "size": [
    400,
    40
   ],
   "position": [
    784,
    -8
   ],
   "Text": {
    "text": "Views Count：0",
    "fontSize": 20,
    "color": "#e8eef2",
    "alignment": "MiddleLeft"
   }
  },
  {
   "name": "ListView",
   "anchor": "top-left",
   "pivot": [
    0,
    1
   ],
   "size": [
    1264,
    536
   ],
   "position": [
    8,
    -56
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
     8,
     4
    ],
    "m_ListLayout": "Grid",
    "m_GridConstraint": "ColumnCount",
    "m_GridConstraintCount": 3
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
      400,
      40
     ],
     "Image": {
      "color": "#24364a"
     },
     "Button": {},
     "children": [
      {
       "name": "Text",
       "anchor": "stretch",
       "margin": [
        12,
        0,
        12,
        0
       ],
       "Text": {
        "text": "",
        "fontSize": 20,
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
