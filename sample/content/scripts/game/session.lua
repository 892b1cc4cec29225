-- The game's half of the protocol. Arguments are written to `stream` before a request is sent, and
-- an answer or a push is read from it inside its callback.
local journal = require "game.journal"
local manager, stream = Host.Network.NetworkManager.Instance, Host.Network.LuaSerialization
local NEWS_PUSH = 1
-- `onPush` holds a reader for each type of push the game knows; the rest are let by.
local session = { news = "", onNews = function() end, onTrouble = function() end, onPush = {} }
local token

local function request(interface, operation, onAnswer)
  stream.WriteString(token)
  manager:NetworkInvoke(interface, operation, onAnswer, function() session.onTrouble("The server refused.") end)
end

local function whenConnected(action)
  manager.onConnectEvent = function(_, data)
    if data.error == "" then action() else session.onTrouble(data.error) end
  end
end

-- Asks the platform who the player is, and then the login server for the realms.
function session.logIn(onRealms)
  local sdk, addresses = Host.GameSdkProxy.instance, Host.GameSdkData.GetCustomerInfo()
  function sdk.onLoginEvent(_, accessToken)
    token = accessToken
    manager:ConnectLogin(addresses.loginHost, addresses.loginPort)
  end
  whenConnected(function()
    request("ILogin", "listRealms", function()
      local realms = {}
      for i = 1, stream.ReadSize() do
        realms[i] = { name = stream.ReadString(), host = stream.ReadString(), port = stream.ReadInt() }
      end
      onRealms(realms)
    end)
  end)
  sdk:ReqLogin()
end

function session.enter(realm, onEntered)
  whenConnected(function() request("IGate", "enter", onEntered) end)
  manager:ConnectGate(realm.host, realm.port)
end

function manager.onMessage()
  local read = session.onPush[stream.ReadSize()]
  if read then read() end
end

session.onPush[NEWS_PUSH] = function()
  session.news = stream.ReadString()
  journal.add("News", session.news)
  session.onNews(session.news)
end

function manager.onDisconnectedEvent() session.onTrouble("The connection is lost.") end
manager.onErrorEvent = manager.onDisconnectedEvent

return session
