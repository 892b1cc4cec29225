-- The life of a screen, as its script leads it.
local screen = require "screen"
local E, XGUI = Host.Engine, Host.XGUI
local Color = E.Color

local function label(text) return { name = "Text", anchor = "stretch", XRichText = { text = text, fontSize = 48, alignment = "MiddleCenter" } } end
local function tab(name, x)
  return { name = name, size = { 240, 90 }, position = { x, 400 }, Image = { color = "#303848" },
    XButton = { m_Group = "..", selectedSceneObject = "./On", transition = "None", m_IsSelected = x < 0 },
    children = { { name = "On", anchor = "stretch", Image = { color = "#0000ff" } }, label(name) } }
end
local function entries(named)
  local list = {}
  for name, component in pairs(named) do list[#list + 1] = { name = name, component = component } end
  return { engineObjects = list }
end

screen.install {
  ["icons/coin.png"] = screen.picture(120, Color.red),
  ["cards/card.tpl"] = { size = { 300, 60 }, Image = { color = "#206020" } },
  ["shop/shop.tpl"] = { anchor = "stretch", XButtonGroup = {},
    XView = { Objects = entries { weapons = "Weapons#XButton", potions = "Potions#XButton", buy = "Buy#XButtonTime",
                                  coin = "Coin#XImage", hint = "Hint#XRichText", offer = "Offer#XLoader" } },
    children = {
      tab("Weapons", -130), tab("Potions", 130),
      { name = "Coin", position = { 0, 200 }, XImage = { spriteAssetName = "coin.png" } },
      { name = "Offer", size = 10, position = { 0, 60 }, XLoader = { templateAsset = "card.tpl" } },
      { name = "Hint", size = { 500, 80 }, position = { 0, -80 }, XRichText = { fontSize = 60, alignment = "MiddleLeft",
          text = "<link=town><color=#00ff00>长安</color></link> is near" } },
      { name = "Buy", size = { 300, 100 }, position = { 0, -250 }, XImage = { color = "#804000fe" }, XButtonTime = {},
        XButtonScaleTween = {}, children = { label("Buy") } },
    } },
}

local root = screen.open("shop.tpl")
local view = root:GetComponent(XGUI.XView)
local heard = screen.recorder()
local alive = setmetatable({}, { __mode = "v" })

do
  local shop = {}
  alive.shop = shop
  view:InitInject(shop)
  assert(shop.buy == view:Get("buy") and shop.buy.label == "Buy" and view:Get("nothing") == nil)
  view.onDestroy:Add(function() heard:as("closed")(shop.buy.name) view:ClearEvent() end)
  shop.offer:StartLoad()
  Test.wait(function() return shop.coin.sprite and shop.offer.render end)
  assert(Test.references("coin.png") == 1 and Test.references("card.tpl") == 1)

  -- Tabs.
  shop.potions:OnSelectEvent(function() heard:as("selected")(shop.potions.name) end)
  Test.near(screen.color(shop.weapons, -112, 38), Color.blue)
  screen.tap(shop.potions)
  assert(heard:take() == "selectedPotions" and not shop.weapons.isSelected)
  Test.near(screen.color(shop.potions, -112, 38), Color.blue)
  assert(screen.color(shop.weapons, -112, 38).b < 0.4)

  -- A countdown, which the player may cut short, and which else clicks by itself.
  shop.buy.onClick:Add(function() heard:as("buy")(shop.buy.label) end)
  shop.buy:SetTime("{0}", 2)
  local two = screen.count(shop.buy, Color.white)
  screen.tap(shop.buy)
  Test.seconds(0.8)
  assert(shop.buy.label == "1" and two > 0 and screen.count(shop.buy, Color.white) < two)
  Test.seconds(2.5)
  assert(heard:take() == "buy2 buy0")

  -- Gray, and back.
  shop.coin:SetGray(true, 0)
  shop.buy:SetGray(true, true, 0)
  Test.near(screen.color(shop.coin), Color(0.3, 0.3, 0.3))
  assert(screen.count(shop.buy, XGUI.XRichText.grayColor) > 0 and screen.count(shop.buy, Color.white) == 0)
  shop.coin:SetGray(false, 0)
  shop.buy:SetGray(false, true, 0)
  Test.near(screen.color(shop.coin), Color.red)
  assert(screen.count(shop.buy, Color.white) > 0)

  -- A link.
  shop.hint.OnHrefClick:Add(function(id, text)
    heard:as(id)(text)
    shop.hint.text = "gone"
  end)
  assert(screen.count(shop.hint, Color.green) > 50)
  screen.tap(shop.hint, 0, 0)
  assert(heard:take() == "")
  screen.tap(shop.hint, -200, 0)
  assert(heard:take() == "town长安" and screen.count(shop.hint, Color.green) == 0)
  shop.buy:SetTime("{0}", 1)
end

collectgarbage()
assert(alive.shop)
Host.AssetManagement.AssetUtility.DestroyAsset(root)
Test.seconds(1.5)
collectgarbage()
assert(heard:take() == "closedBuy" and alive.shop == nil)
for _, asset in ipairs { "shop.tpl", "coin.png", "card.tpl" } do assert(Test.references(asset) == 0, asset) end
