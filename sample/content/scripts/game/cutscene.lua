-- The meadow's opening cut-scene: loaded through a story component, its stranger dressed by the
-- talk director, a dialogue step that puts a sword in his hand, and a skip button. It plays once a run.
local Engine = Host.Engine
-- The sword goes in the left-weapon slot, which hangs on the bone the clip names; the right one always
-- takes a weapon bone of its own that the sample's figure does not have.
local BODY, LEFT_WEAPON, NO_PART = 0, 5, -1
local GIFT = 1  -- the story action that waits for the scripts to hand over the sword
local cutscene = { played = false, skipped = false }

-- The story bridge tells the scripts of story actions through these two globals.
-- `EventDefine` names the messages the story's clips send; the story's end is always "FINISH_TOTALTIMELINE".
EventDefine = EventDefine or {}
for _, name in ipairs { "STORY_GIFT", "STORY_SKIPPED", "FINISH_TOTALTIMELINE" } do EventDefine[name] = name end
local listeners = {}
Dispatcher = Dispatcher or {}
function Dispatcher.dispatchEvent(event, data)
  local listener = listeners[event]
  if listener then listener(data) end
end

-- A talk step plays the timeline again from its start, and the stop that begins it is told like the
-- story's end; only a stop outside a step ends the cut-scene.
-- A part may still be loading when the player skips: a step after the end does nothing.
local stepping = false
local function step(talk, index)
  if not cutscene.story then return end
  stepping = true
  talk:NextTalk(index)
  stepping = false
end

-- The stranger's step: the sword goes into the queue, and the next talk group dresses him with it.
local function handOverSword(talk, control)
  talk:GetPart(LEFT_WEAPON, "figure_sword.glb", "", "", "", BODY, "Weapon_R", "")
  talk:StartChangePart(function()
    if not cutscene.story then return end
    control:ActionFinish(GIFT)
    step(talk, 2)
  end)
end

-- The shots are framed for a screen 16:9 wide, with all that matters inside its middle 4:3. On a
-- narrower screen the eye keeps that middle from side to side and sees further up and down instead;
-- on one taller than it is wide, bars cover what lies beyond a square band, and the bubbles and the
-- skip button sit in the lower bar.
local SAFE_ASPECT, NARROWEST_BAND = 4 / 3, 1

-- Returns the function that fits the eye and the bars to the screen as it is now.
local function framing(instance)
  local eye = instance.transform:Find("Rig/Eye"):GetComponent(Engine.Camera)
  local top, bottom = instance.transform:Find("Bubbles/Bars/Top"), instance.transform:Find("Bubbles/Bars/Bottom")
  local halfWidth = math.tan(math.rad(eye.fieldOfView / 2)) * SAFE_ASPECT  -- of the middle, at unit distance
  return function()
    local aspect = Engine.Screen.width / Engine.Screen.height
    eye.fieldOfView = 2 * math.deg(math.atan(halfWidth / math.min(aspect, SAFE_ASPECT)))
    -- Each bar's height as a share of the screen's, set through its anchors.
    local bar = math.max(0, (1 - aspect / NARROWEST_BAND) / 2)
    top.anchorMin, bottom.anchorMax = Engine.Vector2(0, 1 - bar), Engine.Vector2(1, bar)
  end
end

local function start(story, onOver)
  local instance = story.curObj
  local talk = instance:GetComponent(Host.XStoryAvatarSimpleControl)
  local control = instance:GetComponent(Host.StoryActionControl)
  local director = instance:GetComponent(Engine.Director)
  -- Fitted now, and again whenever the screen turns or is resized while it plays.
  local fit = framing(instance)
  fit()
  Engine.Screen.onResized:Add(fit)
  listeners.STORY_GIFT = function() handOverSword(talk, control) end
  listeners.FINISH_TOTALTIMELINE = function()
    if stepping then return end
    listeners = {}
    Engine.Screen.onResized:Remove(fit)
    cutscene.story = nil
    story:Destory()
    onOver()
  end
  -- The break message is the story's own word that it was cut short.
  listeners.STORY_SKIPPED = function() cutscene.skipped = true end
  instance.transform:Find("Bubbles/Skip"):GetComponent(Engine.Button).onClick:Add(function()
    control:SendBreakMsg()
    director:Stop()
  end)
  cutscene.story = instance
  story:ActiveStorySceneObject()
  -- The stranger comes dressed in the figure's parts, and the first talk group plays once he is.
  talk:GetPart(BODY, "figure_tpose.tpl", "figure_body.glb", "figure_face.glb", "figure_hair.glb", NO_PART, "", "")
  talk:StartChangePart(function() step(talk, 1) end)
end

-- Calls `onOver` once the cut-scene has ended or was skipped, or at once when it has played already.
function cutscene.play(onOver)
  if cutscene.played then return onOver() end
  cutscene.played, cutscene.skipped = true, false
  local story = Engine.SceneObject("Stories"):AddComponent(Host.StoryComponent)
  story.onComplete = function()
    if story.curObj then return start(story, onOver) end
    Host.XLogger.Error("the opening cut-scene did not load: " .. story.error)
    onOver()
  end
  story:LoadAsset("meadow_intro.tpl")
end

return cutscene
