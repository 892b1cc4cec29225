-- Plays the sample as a player would, from a cold start with an outdated package to the meadow.
local Engine = Host.Engine
local pictures = os.getenv("SAMPLE_PICTURES")  -- a folder for a screenshot before each tap

local function find(name)
  Test.wait(function() return Engine.SceneObject.Find(name) end, 120)
  return Engine.SceneObject.Find(name).transform
end
local function textOf(node) return node:GetComponentInChildren(Engine.Text).text end
local function tap(name)
  local node = find(name)
  Test.seconds(0.3)
  if pictures then Test.screenshot(("%s/%s-%d.png"):format(pictures, name, Engine.Screen.width)) end
  local centre = node:TransformPoint(Engine.Vector3(node.rect.center.x, node.rect.center.y, 0))
  Test.tap(centre.x, centre.y)
end

-- A node of a screen-space canvas, as a rectangle of screen pixels.
local function screenRect(node)
  local low = node:TransformPoint(Engine.Vector3(node.rect.x, node.rect.y, 0))
  local high = node:TransformPoint(Engine.Vector3(node.rect.xMax, node.rect.yMax, 0))
  return Engine.Rect(low.x, low.y, high.x - low.x, high.y - low.y)
end

-- The cut-scene's eye shows the stranger from head to foot between the bars, and no bubble covers him.
local function assertInShot(story, bubble)
  local eye = story.transform:Find("Rig/Eye"):GetComponent(Engine.Camera)
  local bottom = screenRect(story.transform:Find("Bubbles/Bars/Bottom")).yMax
  local top = screenRect(story.transform:Find("Bubbles/Bars/Top")).y
  local covered = screenRect(bubble)
  local stranger = story.transform:Find("Hero").position
  for _, height in ipairs { 0, 1.8 } do
    local seen = eye:WorldToScreenPoint(stranger + Engine.Vector3(0, height, 0))
    assert(seen.x > 0 and seen.x < Engine.Screen.width and seen.y > bottom and seen.y < top,
      ("the stranger at %.1f up is drawn at %s, outside the band from %.0f to %.0f"):format(height, tostring(seen), bottom, top))
    assert(not covered:Contains(Engine.Vector2(seen.x, seen.y)), "the bubble covers the stranger at " .. tostring(seen))
  end
end

-- The mean colour of a row of the ground, above the panel.
local function ground()
  local sum = Engine.Color(0, 0, 0, 0)
  for x = 40, 920, 40 do sum = sum + Test.pixel(x, 110) end
  return sum * (1 / 23)
end

Test.boot()
tap "sure"
assert(textOf(find "Version") == "Version 2", "the scripts were not updated")
Engine.Time.timeScale = 20
Test.seconds(4)  -- the player lingers until idle bundles are unloaded
Engine.Time.timeScale = 1
tap "Login"
tap "Amber Hills"

-- The opening cut-scene: the camera rides in, the stranger greets the hero, is handed a sword, and
-- the world goes on once it ends.
do
  local cutscene = require "game.cutscene"
  Test.wait(function() return cutscene.story ~= nil end, 60)
  local story = cutscene.story
  local eye = story.transform:Find("Rig")
  local start = eye.position
  local greeting = story.transform:Find("Bubbles/Greeting").sceneObject
  Test.wait(function() return greeting.activeInHierarchy end, 30)
  assert((eye.position - start).magnitude > 1, "the camera rides")
  assertInShot(story, greeting.transform)
  if pictures then Test.screenshot(("%s/cutscene-ride-%d.png"):format(pictures, Engine.Screen.width)) end
  local talk = story:GetComponent(Host.XStoryAvatarSimpleControl)
  Test.wait(function() return talk.oldIndex == 2 end, 30)
  local warning = story.transform:Find("Bubbles/Warning").sceneObject
  Test.wait(function() return warning.activeInHierarchy end, 10)
  assert(not greeting.activeInHierarchy, "one bubble at a time")
  local sword, hand = talk:GetAvatarPart(5), talk:GetAvatarPart(0):GetBone("Weapon_R")
  assert(sword and (sword.transform.position - hand.position).magnitude < 1e-3, "the dialogue step put a sword in his hand")
  assertInShot(story, warning.transform)
  assert(screenRect(story.transform:Find("Bubbles/Bars/Top")).height < 1, "a wide screen has no bars")
  if pictures then Test.screenshot(("%s/cutscene-gift-%d.png"):format(pictures, Engine.Screen.width)) end
  Test.wait(function() return cutscene.story == nil end, 30)
  assert(not cutscene.skipped)
end
Test.wait(function() return textOf(find "News") ~= "" end)

local BigWorld = Host.BigWorld
local Manager, XAvatar = BigWorld.GMEntityManager, BigWorld.XAvatar
local hero, eye = Manager.heroEntity, Engine.Camera.main.transform
local function case(name, run)
  local ok, failure = xpcall(run, debug.traceback)
  if not ok then error(name .. ": " .. tostring(failure), 0) end
end
local function centreOf(node)
  return node:TransformPoint(Engine.Vector3(node.rect.center.x, node.rect.center.y, 0))
end
local function flat(v) return Engine.Vector3(v.x, 0, v.z) end

case("the hero is an entity dressed from the figure's parts, and the camera follows it", function()
  local body
  Test.wait(function()
    body = hero.skinInitialized and hero:Utility_GetPartByType(-1, true)
    return body and body:IsLoadComplete()
  end, 60)
  assert(body.bodySkinnedMeshRenderer.bones.Count > 0, "the body skin is bound to the skeleton")
  assert((eye.position - hero.transform.position).magnitude < 12, "the camera is near the hero")
end)

case("the joystick walks the hero, the camera follows, and letting go stops it", function()
  local stick, start = centreOf(find "Stick"), hero.transform.position
  Test.drag(stick.x, stick.y, stick.x + 60, stick.y + 60, 90)
  Test.frames(5)
  local moved = (flat(hero.transform.position) - flat(start)).magnitude
  assert(moved > 1, "the joystick moved the hero " .. moved)
  assert(not hero.moveing, "the hero stops when the stick is let go")
  assert((eye.position - hero.transform.position).magnitude < 12, "the camera came along")
end)

case("a tap on the ground sends the hero there along the mesh", function()
  -- A point ahead of the hero, in the middle of the view, clear of the interface and of the walkers,
  -- for a tap on a walker strikes it.
  local walkers, start = require "game.walkers", hero.transform.position
  local target, seen
  local function clearPoint()
    for _, turn in ipairs { 0, 40, -40, 80, -80 } do
      target = flat(start) + Engine.Quaternion.Euler(0, turn, 0) * flat(eye.forward).normalized * 4
      seen = Engine.Camera.main:WorldToScreenPoint(target)
      if not walkers.at(Engine.Camera.main, seen) then return end
    end
  end
  -- The server walks its walkers by the machine's clock: on a slow machine one can be put under the
  -- point before the tap is read, and the tap strikes it. Only then is a clear point tapped again.
  for _ = 1, 5 do
    clearPoint()
    Test.tap(seen.x, seen.y)
    Test.frames(2)
    if hero.moveing or not walkers.at(Engine.Camera.main, seen) then break end
  end
  assert(hero.moveing, "the tap at " .. tostring(seen) .. " did not start a walk")
  Test.wait(function() return not hero.moveing and (hero.transform.position - start).magnitude > 0.5 end, 30)
  local gap = (flat(hero.transform.position) - flat(target)).magnitude
  assert(gap < 1, ("the hero stopped %.2f from the tapped point"):format(gap))
end)

case("the server's two characters are entities that walk their rounds", function()
  local walkers = require "game.walkers"
  Test.wait(function() local n = 0 for _ in pairs(walkers.byId) do n = n + 1 end return n == 2 end, 30)
  local before = {}
  for id, walker in pairs(walkers.byId) do before[id] = walker.entity.transform.position end
  -- The server walks them in real time, which a quick client's stepped seconds undercount.
  local function moved(id, walker) return (walker.entity.transform.position - before[id]).magnitude end
  Test.wait(function()
    for id, walker in pairs(walkers.byId) do if moved(id, walker) <= 2 then return false end end
    return true
  end, 30)
  for id, walker in pairs(walkers.byId) do
    assert(moved(id, walker) > 2, walker.name .. " walked " .. moved(id, walker))
    assert(walker.entity.skinInitialized, walker.name .. " is dressed")
  end
end)

case("every figure wears its name over a bar, and a tapped walker takes a hit that rises from it", function()
  local walkers, HEAD = require "game.walkers", 0
  local function label(entity)
    local hud = Manager.HUD_GetHeadHUDObject(HEAD, entity.entityId)
    return hud and hud.viewTransform and hud.viewTransform:Find("label"):GetComponent(Host.XGUI.XRichText).text
  end
  Test.wait(function() return label(hero) == "Wanderer" end, 30)
  -- The walker seen nearest the middle of the screen, clear of the panels along its edges.
  local function nearestTheMiddle()
    local middle, best, chosen = Engine.Vector3(Engine.Screen.width / 2, Engine.Screen.height / 2, 0), math.huge, nil
    for _, candidate in pairs(walkers.byId) do
      local at = Engine.Camera.main:WorldToScreenPoint(candidate.entity.transform.position + Engine.Vector3(0, 1, 0))
      local off = (Engine.Vector3(at.x, at.y, 0) - middle).magnitude
      if at.z > 0 and off < best then chosen, best = candidate, off end
    end
    return chosen
  end
  local function middleOf(candidate)
    return Engine.Camera.main:WorldToScreenPoint(candidate.entity.transform.position + Engine.Vector3(0, 1, 0))
  end
  -- Walkers walk on while their labels come: the one to tap is the one nearest the middle once its
  -- label is there, and only while it is still clear of the panels, or a tap would land on a panel.
  -- The panels are measured where they are drawn, with room for the steps a walker takes before
  -- the tap is read.
  local panels, ROOM = {}, 40
  for _, name in ipairs { "Stick", "Character", "Letters", "Skill", "News", "Settings" } do panels[#panels + 1] = screenRect(find(name)) end
  local function clearOfThePanels(candidate)
    local at = middleOf(candidate)
    if at.z <= 0 or at.x < ROOM or at.x > Engine.Screen.width - ROOM or at.y < ROOM or at.y > Engine.Screen.height - ROOM then
      return false
    end
    for _, panel in ipairs(panels) do
      if at.x > panel.x - ROOM and at.x < panel.xMax + ROOM and at.y > panel.y - ROOM and at.y < panel.yMax + ROOM then
        return false
      end
    end
    return true
  end
  local walker
  local function chooseAWalker()
    Test.wait(function()
      walker = nearestTheMiddle()
      return walker and label(walker.entity) == walker.name and clearOfThePanels(walker)
    end, 30)
  end
  chooseAWalker()
  Test.frames(2)
  local over = Engine.Camera.main:WorldToScreenPoint(walker.entity.transform.position + Engine.Vector3(0, require("game.heads").height, 0))
  local display = Manager.HUD_GetHeadHUDObject(HEAD, walker.entity.entityId).transform.position
  local drawn = Engine.SceneObject.FindWithTag("GUICamera"):GetComponent(Engine.Camera):WorldToScreenPoint(display)
  local gap = (Engine.Vector3(drawn.x, drawn.y, 0) - Engine.Vector3(over.x, over.y, 0)).magnitude
  if pictures then Test.screenshot(("%s/heads-%d.png"):format(pictures, Engine.Screen.width)) end
  assert(gap < 30, ("the display stands %.0f pixels from %s, over its walker at %s"):format(gap, tostring(drawn), tostring(over)))
  local standing = hero.transform.position
  -- The server walks its walkers by the machine's clock: on a slow machine one can be put where the
  -- server has it, far from where it was tapped, before the tap is read. Such a walker is tapped again
  -- where it stands; a tap that missed a walker that stayed under it fails at once.
  local numbers, seen, now = Manager.hudFloatgroups[0].activedList
  for _ = 1, 5 do
    if not clearOfThePanels(walker) then chooseAWalker() end
    seen = middleOf(walker)
    Test.tap(seen.x, seen.y)
    Test.frames(3)
    now = middleOf(walker)
    local jumped = (Engine.Vector3(now.x, now.y, 0) - Engine.Vector3(seen.x, seen.y, 0)).magnitude > 60
    if numbers.Count > 0 or not jumped then break end
  end
  assert(numbers.Count == 1 and tonumber(numbers[0].text.text), ("a number rose from the hit: %d numbers, tapped %s at %s, now at %s, screen %dx%d"):format(numbers.Count, walker.name, tostring(seen), tostring(now), Engine.Screen.width, Engine.Screen.height))
  local bar = Manager.HUD_GetHeadHUDObject(HEAD, walker.entity.entityId).progressImg.fillAmount
  assert(bar < 1 and math.abs(bar - walker.health) < 1e-3, "the bar shows what is left: " .. bar)
  assert(not hero.moveing and (hero.transform.position - standing).magnitude < 0.05, "a tap on a walker is no walk")
  if pictures then Test.screenshot(("%s/meadow-%d.png"):format(pictures, Engine.Screen.width)) end
end)
case("the skill button crowns the hero's head with an effect, and rests until it has finished", function()
  local skills, Effects = require "game.skills", BigWorld.PEffectManager
  local played = skills.played
  tap "Skill"
  Test.frames(2)
  local effect = Effects.effectMap[skills.playing]
  assert(effect and effect.entityId == hero.entityId, "the press played an effect on the hero")
  assert(not find("Skill"):GetComponent(Engine.Button).interactable, "the button rests while it plays")
  Test.wait(function() return effect:Loader_IsComplete() end, 10)
  Test.frames(2)
  local top = hero:Utility_GetPartByType(XAvatar.bodyType, true):GetBone("Head")
  local root = effect.transform
  assert((root.position - top.position - Engine.Vector3(0, 0.55, 0)).magnitude < 0.05, "it stands over the head")
  local seen = Engine.Camera.main:WorldToScreenPoint(root.position)
  local glow = Test.pixel(seen.x, seen.y)
  assert(glow.r > 0.8 and glow.g > 0.6 and glow.b < 0.5, "the sparks shine " .. tostring(glow))
  if pictures then Test.screenshot(("%s/skill-%d.png"):format(pictures, Engine.Screen.width)) end
  Test.wait(function() return skills.played == played + 1 end, 10)
  assert(find("Skill"):GetComponent(Engine.Button).interactable, "the finish freed the button")
end)
local turf = ground()
assert(turf.g > turf.r and turf.g > 1.2 * turf.b, tostring(turf))
assert(Test.listen(0.5).left > 0.005)

local heading = eye.forward
Test.drag(300, 300, 600, 300)
Test.seconds(1)
assert((eye.forward - heading).magnitude > 0.5, "a drag did not turn the camera")
Test.drag(600, 300, 300, 300)

case("the character screen shows the hero on a stage, playing its routine from the queue", function()
  tap "Character"
  local stage = require("game.character").stage
  Test.wait(function() return stage:Anim_GetAnimator(0, false) ~= nil end, 30)
  local animator = stage:Anim_GetAnimator(0, false)
  Test.frames(2)
  assert(animator:GetCurrentAnimatorStateInfo(0):IsName("attack"), "the routine starts with the attack")
  Test.seconds(1)
  local info = animator:IsInTransition(0) and animator:GetNextAnimatorStateInfo(0) or animator:GetCurrentAnimatorStateInfo(0)
  assert(info:IsName("idle"), "and rests after it")
  local portrait = find "Portrait"
  local centre = centreOf(portrait)
  local pixel = Test.pixel(centre.x, centre.y)
  assert(pixel.b > pixel.r, "the figure stands in the portrait " .. tostring(pixel))
  if pictures then Test.screenshot(("%s/character-%d.png"):format(pictures, Engine.Screen.width)) end
  tap "Close"
  Test.frames(2)
  assert(not Engine.SceneObject.Find("Sheet"), "the screen is gone")
  assert(Host.XGUI.XGUIAvatar.s_XGUIAvatars.Count == 0, "and its stage is back in the pool")
end)

case("the letters screen lists the news in a chat column, growing as the server pushes more", function()
  local journal = require "game.journal"
  tap "Letters"
  local letters = require "game.letters"
  local chat = find("Chat"):GetComponent(Host.XGUI.XFlexView)
  Test.frames(2)
  assert(chat.totalCount == #journal.lines.News and chat.totalCount > 0, "the news so far")
  local heard = #journal.lines.News
  Test.wait(function() return #journal.lines.News > heard end, 20)
  Test.frames(2)
  assert(chat.totalCount == heard + 1, "a pushed line joins the column")
  -- More lines than the column holds: the newest is scrolled into view.
  for i = 1, 20 do journal.add("News", "Bulletin " .. i) end
  Test.seconds(1)
  local column, rows, seen = screenRect(chat.transform), chat.transform:Find("Content"), false
  for i = 0, rows.childCount - 1 do
    local row = rows:GetChild(i)
    if row.sceneObject.activeSelf and row:GetComponent(Engine.Text).text == "Bulletin 20" then
      local drawn = screenRect(row)
      seen = drawn.y >= column.y - 0.5 and drawn.yMax <= column.yMax + 0.5
    end
  end
  assert(seen, "the column glides down to the newest line")
  letters.menu:GetTreeItem("0_1"):OnClick()
  Test.frames(2)
  assert(chat.totalCount == #journal.lines.Deeds and chat.totalCount >= 1, "the deeds, for the tree's other topic")
  if pictures then Test.screenshot(("%s/letters-%d.png"):format(pictures, Engine.Screen.width)) end
  tap "Close"
  Test.frames(2)
  assert(not Engine.SceneObject.Find("Chat"), "the screen is gone")
end)

case("the profiler opens from its touch button in a development build, and a release one has none", function()
  local function named(name) return Engine.SceneObject.Find(name) or Engine.SceneObject.Find(name .. "(Clone)") end
  local touch = named "MobileTouch"
  if os.getenv("WAYSTONE_DEVELOPMENT") ~= "1" then
    assert(not touch and not named "XProfiler", "a release client has no profiler")
    return
  end
  local button = touch.transform:Find("Canvas/Root/Button")
  for _ = 1, 10 do
    if not button.sceneObject.activeInHierarchy then break end
    local centre = centreOf(button)
    Test.tap(centre.x, centre.y)
    Test.frames(1)
  end
  local panel = named "XProfiler"
  assert(panel and panel.activeInHierarchy, "the taps opened the panel")
  if pictures then Test.screenshot(("%s/profiler-%d.png"):format(pictures, Engine.Screen.width)) end
  local close = centreOf(panel.transform:Find("Canvas/Root/ListView/closeBtn"))
  Test.tap(close.x, close.y)
  Test.frames(2)
  assert(not panel.activeInHierarchy and button.sceneObject.activeInHierarchy, "closed, with its button back")
end)

case("the skip button sends the break and ends the cut-scene, which plays only once a run", function()
  local cutscene, over = require "game.cutscene", 0
  cutscene.played = false  -- as if the meadow were entered for the first time
  cutscene.play(function() over = over + 1 end)
  Test.wait(function() return cutscene.story ~= nil end, 30)
  Test.seconds(1)
  tap "Skip"
  Test.frames(2)
  assert(cutscene.skipped and cutscene.story == nil and over == 1, "the skip ended it")
  assert(not Engine.SceneObject.Find("meadow_intro"), "its instance is released")
  cutscene.play(function() over = over + 1 end)
  assert(over == 2 and cutscene.story == nil, "a second entry goes straight on")
end)

tap "Graphics"
assert(Host.QualityManager.currentLevel == Host.QualityManager.QualityLevel.Low)
tap "Weather"
tap "Weather"
Test.seconds(2)
assert(ground().b > turf.b + 0.1, "no snow lies")
tap "Volume"
Test.near(Host.AudioManager.GetVolume("MASTER_Volume"), -6, 0.3)
assert(Test.logged("ERROR") == 0 and Test.logged("stack traceback") == 0)

Test.resize(540, 960)
tap "Graphics"
assert(Host.QualityManager.currentLevel == Host.QualityManager.QualityLevel.Middle, "no tap on an upright screen")
case("the screens open and close on an upright screen too", function()
  for _, screen in ipairs { "Character", "Letters" } do
    tap(screen)
    Test.seconds(1)
    if pictures then Test.screenshot(("%s/%s-upright.png"):format(pictures, screen)) end
    tap "Close"
    Test.frames(2)
    assert(not Engine.SceneObject.Find("Sheet"), screen .. " closed")
  end
end)
case("the cut-scene keeps its shot on an upright screen, with bars above and below and the bubble in the lower one", function()
  local cutscene = require "game.cutscene"
  cutscene.played = false
  cutscene.play(function() end)
  Test.wait(function() return cutscene.story ~= nil end, 30)
  local story = cutscene.story
  local greeting = story.transform:Find("Bubbles/Greeting")
  Test.wait(function() return greeting.sceneObject.activeInHierarchy end, 30)
  Test.frames(2)
  assertInShot(story, greeting)
  local bar = screenRect(story.transform:Find("Bubbles/Bars/Bottom"))
  assert(bar.height > 100, "the lower bar is " .. bar.height .. " pixels high")
  assert(screenRect(greeting).yMax <= bar.yMax + 0.5, "the bubble sits in the lower bar")
  local shade = Test.pixel(Engine.Screen.width / 2, Engine.Screen.height - 10)
  assert(shade.r < 0.1 and shade.g < 0.1 and shade.b < 0.15, "the upper bar is drawn " .. tostring(shade))
  if pictures then Test.screenshot(("%s/cutscene-upright.png"):format(pictures)) end
  tap "Skip"
  Test.wait(function() return cutscene.story == nil end, 10)
end)
print(io.open("/proc/self/status"):read("a"):match("VmHWM[^\n]*"))
