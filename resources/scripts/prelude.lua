-- The globals that every game script may rely on. The Lua host runs this before any of them.
local XLogger, LuaEnvironment = Host.XLogger, Host.LuaEnvironment

function print_info(text) XLogger.INFO("[Lua]: " .. tostring(text)) end
function print_war(text) XLogger.WARNING("[Lua]: " .. tostring(text)) end
function print_err(text) XLogger.ERROR("[Lua]: " .. tostring(text)) end

function reportException(name, message, stackTrace) XLogger.ReportException(name, message, stackTrace) end

function luaCodeExist(name) return LuaEnvironment.LuaExist(name) end

local function construct(c, ...)
  local instance = setmetatable({}, c)
  if instance.ctor then instance:ctor(...) end
  return instance
end

-- class("Name"), or class(Base, "Name", Mixin, ...). The members of the base and of the mixins are
-- copied, so later changes to those do not reach the class. Calling the class makes an instance.
function class(base, className, ...)
  local c = {}
  if type(base) == "table" then
    for key, value in pairs(base) do c[key] = value end
    c.base, c.__className = base, className
    for _, mixin in ipairs((...) and { ... } or {}) do
      for key, value in pairs(mixin) do
        print(key, value)
        c[key] = value
      end
    end
  elseif type(base) == "string" then
    c.__className = base
  end
  c.__index = c
  return setmetatable(c, { __call = construct })
end
