local ByteStream = Host.Network.ByteStream

for _, case in ipairs {
  { "Int8", -128, "\x80" },
  { "Uint16", 0xABCD, "\xCD\xAB" },
  { "Uint32", 0xFFFFFFFF, "\xFF\xFF\xFF\xFF" },
  { "Int64", math.mininteger + 1, "\1\0\0\0\0\0\0\x80" },
  { "Float", 1.5, "\0\0\xC0\x3F" },
  { "Size", 254, "\xFE" },
  { "Size", 255, "\xFF\xFF\0\0\0" },
  { "String", "", "\0" },
  { "String", ("石"):rep(100), "\xFF\x2C\1\0\0" .. ("石"):rep(100) },
} do
  local kind, value, bytes = table.unpack(case)
  local stream = ByteStream(0)
  stream["Write" .. kind](stream, value)
  assert(stream:GetBuffer() == bytes, kind)
  assert(stream["Read" .. kind](stream) == value and stream:Length() == 0, kind)
end

-- A stray byte is replaced wherever it lies: in a short text, in a whole word, or in the last bytes.
for _, case in ipairs {
  { text = "ab\x80",                      read = "ab\u{FFFD}" },
  { text = "abcdefg\xFF",                 read = "abcdefg\u{FFFD}" },
  { text = ("x"):rep(16) .. "\xC3",        read = ("x"):rep(16) .. "\u{FFFD}" },
  { text = ("x"):rep(45) .. "\x80",        read = ("x"):rep(45) .. "\u{FFFD}" },
  { text = "\x80" .. ("x"):rep(45),        read = "\u{FFFD}" .. ("x"):rep(45) },
  { text = ("x"):rep(20) .. "é" .. ("x"):rep(3), read = ("x"):rep(20) .. "é" .. ("x"):rep(3) },
  { text = ("x"):rep(46),                  read = ("x"):rep(46) },
} do
  local stream = ByteStream(0)
  stream:WriteString(case.text)
  assert(stream:ReadString() == case.read, #case.text)
end

for _, case in ipairs {
  { capacity = 512,  grown = 1536,    act = function(s) s:WriteString(("x"):rep(1100)) end },
  { capacity = 512,  grown = 712,     act = function(s) s.writepos = 512 s:WriteBytes(s, 0, 100) end },
  { capacity = 5840, grown = 6352,    act = function(s) s:adjustSize(1) end },
  { capacity = 5840, grown = 1048272, act = function(s) s:adjustSize(1042432) end },
  { capacity = 6000, grown = 5840,    act = function(s) s:Clear() end },
  { capacity = 1024, grown = 1024,    act = function(s) s:Clear() end },
} do
  local stream = ByteStream(case.capacity)
  case.act(stream)
  assert(#stream.buffer == case.grown, #stream.buffer)
end

Test.fails(function() ByteStream():adjustSize(1042433) end, "序列化错误，数组过大 1048784")
Test.fails(function() ByteStream():adjustSize(0x7FFFFFFF) end, "序列化错误")
Test.fails(function() ByteStream(4).readpos = 5 end, "outside")
Test.fails(function() ByteStream():WriteBytes("abc", 2, 0x7FFFFFFF) end, "outside")

local stream = ByteStream(6)
assert(stream:ReadInt32() == 0, "a read past the write position gives the zeroed buffer")
Test.fails(function() stream:ReadInt32() end, "outside")
assert(stream.readpos == 8)

stream = ByteStream()
stream:WriteString(nil)
stream:WriteSize(-1)
assert(stream:GetBuffer() == "\0\xFF" and tostring(stream) == "0 255 ")

-- The statics that push handlers call read the received stream, with the errors of any method.
local S = Host.Network.LuaSerialization
Test.fails(function() S.ReadInt() end, "LuaSerialization.ReadInt: nothing has been received yet")
stream = ByteStream(0)
stream:WriteSize(300)
stream:WriteInt64(math.mininteger)
stream:WriteInt32(-7)
stream:WriteUint8(1)
stream:WriteDouble(0.25)
stream:WriteString("name")
stream:WriteString("\xFFok")
S.s_ReveiverByteStream = stream
local read = ("%s %s %s %s %s %s %s"):format(S.ReadSize(), S.ReadLong(), S.ReadInt(), S.ReadBool(), S.ReadDouble(),
  S.ReadString(), S.ReadString())
assert(read == ("300 %d -7 true 0.25 name \u{FFFD}ok"):format(math.mininteger), read)
Test.fails(function() S.ReadInt(1) end, "LuaSerialization.ReadInt: expected the arguments (), got (number 1)")
stream.readpos = #stream.buffer - 2
Test.fails(function() S.ReadInt() end, "LuaSerialization.ReadInt: 4 bytes at")
