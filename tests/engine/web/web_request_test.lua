local WebRequest = Host.Engine.WebRequest
local server = Test.server()

local function finish(request)
  Test.wait(function() return request.isDone end)
  return request
end

server:Answer("/hello", { body = "\xEF\xBB\xBFhello" })
server:Answer("/teapot", { body = "no coffee", status = 418 })
server:Answer("/moved", { status = 302, headers = { Location = server.url .. "/hello" } })
server:Answer("/to-file", { status = 302, headers = { Location = "file:///proc/self/status" } })
server:Answer("/cut", { body = "0123456789" })
server:Fail("/cut", Test.Fault.Drop)

for _, case in ipairs {
  { url = server.url .. "/hello", code = 200, text = "hello" },
  { url = server.url .. "/moved", code = 200, text = "hello" },
  { url = server.url .. "/teapot", code = 418, text = "no coffee", http = true },
  { url = server.url .. "/to-file", code = 302, text = "", network = true },
  { url = server.url .. "/cut", code = 200, network = true },
  { url = "http://127.0.0.1:1/", code = 0, network = true },
  { url = "ftp://127.0.0.1/", code = 0, network = true },
  { url = "", code = 0, network = true },
} do
  local request = finish(WebRequest.Get(case.url):Send())
  assert(request.responseCode == case.code, case.url)
  assert(request.isHttpError == (case.http == true) and request.isNetworkError == (case.network == true), case.url)
  assert((request.error ~= "") == (case.http or case.network or false), case.url)
  assert(case.text == nil or request.text == case.text, case.url)
end

-- An answer kept in memory has a limit, past which it fails as it comes, naming its address.
server:Answer("/endless", { body = "x" })
server:Fail("/endless", Test.Fault.Endless)
local endless = finish(WebRequest.Get(server.url .. "/endless"):Send())
assert(endless.isNetworkError, endless.error)
assert(endless.error:find(server.url .. "/endless is longer than 67108864 bytes", 1, true), endless.error)
assert(endless.bytes == "")

-- A POST carries its bytes and headers, and the address as written.
server:ForgetRequests()
local post = WebRequest.Post(server.url .. "//hello?a=%20", "a\0b", "text/plain")
post:SetRequestHeader("content-type", "multipart/form-data")
post:SetRequestHeader("X-Token", "7")
assert(finish(post:Send()).error == "")
local seen = server.requests[0]
assert(seen.method == "POST" and seen.target == "//hello?a=%20" and seen.body == "a\0b")
assert(seen.headers["content-type"] == "multipart/form-data" and seen.headers["x-token"] == "7")
Test.fails(function() post:Send() end, "sent before")

local smuggling = WebRequest.Get(server.url .. "/hello")
smuggling:SetRequestHeader("X-Token", "7\r\nX-Admin: 1")
assert(finish(smuggling:Send()).isNetworkError and server.requests.Count == 1)

-- Progress shows while the server stalls; an abort or the time-out ends the wait.
server:Fail("/cut", Test.Fault.Stall)
local stalled, completions = WebRequest.Get(server.url .. "/cut"):Send(), 0
stalled.onCompleted:Add(function() completions = completions + 1 end)
Test.wait(function() return stalled.downloadedBytes == 5 end)
assert(stalled.progress == 0.5 and not stalled.isDone)
stalled:Abort()
Test.frames(2)
assert(stalled.error == "Request aborted" and completions == 1)

local impatient = WebRequest.Get(server.url .. "/cut")
impatient.timeout = 0.05
assert(finish(impatient:Send()).isNetworkError)

-- One that is still in flight does not hold up the end of the program.
WebRequest.Get(server.url .. "/cut"):Send()
