{
 "anchor": "stretch",
 "layer": "UI",
 "XProfilerDevice": {},
 "children": [
  {
   "name": "Scroll View",
   "anchor": "stretch",
   "margin": [
    16,
    16,
    16,
    72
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
        560
       ],
       "margin": [
        16,
        0,
        16,
        12
       ],
       "Text": {
        "text": "",
        "fontSize": 20,
        "color": "#9db4c4",
        "alignment": "UpperLeft"
       },
       "children": [
        {
         "name": "Text_value",
         "anchor": "stretch",
         "margin": [
          320,
          0,
          0,
          0
         ],
         "Text": {
          "text": "",
          "fontSize": 20,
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
