-- What the player has heard, by channel: the server's news and the deeds done in the meadow.
local journal = { lines = { News = {}, Deeds = {} }, onLine = function() end }

function journal.add(channel, text)
  table.insert(journal.lines[channel], text)
  journal.onLine(channel)
end

return journal
