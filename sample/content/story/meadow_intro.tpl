{
  "note": "The meadow's opening: the camera rides from the far mark to the near one, a stranger greets the hero in a bubble and asks for a sword; once the scripts have put it in his hand, the next talk step warns of the walkers. The shots are framed for a screen 16:9 wide, with all that matters inside its middle 4:3; the bars stay shut until the scripts open them for a taller screen. Its canvas lies over every screen, which a cut-scene may start above.",
  "Director": { "timeline": "meadow_intro.timeline", "endMode": "Stop", "playOnActivation": true,
    "bindings": { "Ride": "Rig", "Hold": "Rig", "rest": "Hero", "flourish": "Hero", "greeting": "Bubbles/Greeting", "warning": "Bubbles/Warning" },
    "references": { "Marks/Far": "Marks/Far", "Marks/Near": "Marks/Near", "Hero": "Hero" } },
  "XStoryAvatarSimpleControl": {},
  "children": [
    { "name": "Rig", "position": [-14, 6, -16], "children": [
      { "name": "Eye", "Camera": { "fieldOfView": 40 } } ] },
    { "name": "Marks", "children": [
      { "name": "Far", "position": [-14, 6, -16], "rotation": [14, 40, 0] },
      { "name": "Near", "position": [-6.5, 1.8, -9.5], "rotation": [6, 40, 0] } ] },
    { "name": "Hero", "position": [-2, 0.5, -5.5], "rotation": [0, 200, 0], "Animator": {}, "children": [ { "name": "LWeapon" } ] },
    { "name": "Bubbles", "template": "screen.tpl", "Canvas": { "sortingOrder": 10 }, "children": [
      { "name": "Bars", "anchor": "stretch", "children": [
        { "name": "Top", "anchor": "stretch-top", "size": [0, 0], "Image": { "color": "#0b1118" } },
        { "name": "Bottom", "anchor": "stretch-bottom", "size": [0, 0], "Image": { "color": "#0b1118" } } ] },
      { "name": "Greeting", "active": false, "anchor": "bottom", "size": [560, 90], "position": [0, 110], "Image": { "color": "#f2efe6ee" },
        "children": [{ "name": "Label", "anchor": "stretch", "Text": { "text": "Welcome to the meadow, wanderer.", "fontSize": 24, "color": "#16222e", "alignment": "MiddleCenter" } }] },
      { "name": "Warning", "active": false, "anchor": "bottom", "size": [560, 90], "position": [0, 110], "Image": { "color": "#f2efe6ee" },
        "children": [{ "name": "Label", "anchor": "stretch", "Text": { "text": "Mind the walkers: I keep my blade at hand.", "fontSize": 24, "color": "#16222e", "alignment": "MiddleCenter" } }] },
      { "name": "Skip", "template": "button.tpl", "anchor": "bottom-right", "size": [160, 60], "position": [-20, 20],
        "children": [{ "name": "Label", "Text": { "text": "Skip", "fontSize": 22 } }] } ] }
  ]
}
