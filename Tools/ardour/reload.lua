-- Opens the session in a fresh process, lets the plug-in take its chunk, and saves it again.
-- With TOLVA_CHECK_SETTLED set, the plug-in reaches the simulated instrument: the save waits (for up
-- to 60 s) until the instrument's report ($TOLVA_SIM_REPORT) shows it was asked and then nothing more
-- arrived for three seconds: the connection has read it and sent what the project owed it.
AudioEngine:set_backend("None (Dummy)", "", "")
load_session(os.getenv("SESSION_DIR"), "check")
assert(Session, "the session did not load")
if os.getenv("TOLVA_CHECK_SETTLED") then
  local last, quiet = -1, 0
  for _ = 1, 120 do
    local f = io.open(os.getenv("TOLVA_SIM_REPORT"), "r")
    local asked, got = 0, -1
    if f then
      local text = f:read("*a")
      f:close()
      asked = tonumber(string.match(text, "inquiries=(%d+)") or "0")
      got = tonumber(string.match(text, "received=(%d+)") or "-1")
    end
    if asked > 0 and got == last then quiet = quiet + 1 else quiet = 0 end
    last = got
    if quiet >= 6 then break end
    ARDOUR.LuaAPI.usleep(500000)
  end
end
-- With TOLVA_CHECK_RESTORE_PARAMETERS set to n (1 unless a number), the host then restores every
-- automation parameter of the plug-in at the value it reports, as sequencers that keep parameters
-- beside the chunk do, and saves, n times over in this one session; each save but the last is kept
-- beside the session as check.restore-<k>.ardour.
local function restore_parameters()
  local restored = 0
  for route in Session:get_routes():iter() do
    local i = 0
    while true do
      local proc = route:nth_plugin(i)
      if proc:isnil() then break end
      local insert = proc:to_insert()
      local plugin = insert:plugin(0)
      for n = 0, plugin:parameter_count() - 1 do
        local ok = false
        local value = ARDOUR.LuaAPI.get_plugin_insert_param(insert, n, ok)
        -- Kept as text to five places, as the session file does: the host hands the plug-in a value
        -- it does not already hold (one it holds it skips), which stands for the same knob position.
        ARDOUR.LuaAPI.set_plugin_insert_param(insert, n, tonumber(string.format("%.5f", value)))
        restored = restored + 1
      end
      i = i + 1
    end
  end
  assert(restored >= 12, "the plug-in's parameters were not restored")
  print("restored " .. restored .. " parameters")
  -- The plug-in writes them on its own thread.
  ARDOUR.LuaAPI.usleep(1000000)
end
local function save() Session:save_state("", false, false, false, false, false) end
-- With TOLVA_CHECK_SET_PARAMETERS ("0=0.8,1=0.2"), the host sets those parameters of the plug-in, as
-- a knob of its generic window or an automation lane's playback does, before it saves.
local set = os.getenv("TOLVA_CHECK_SET_PARAMETERS")
if set then
  for route in Session:get_routes():iter() do
    local proc = route:nth_plugin(0)
    if not proc:isnil() then
      local insert = proc:to_insert()
      for n, value in string.gmatch(set, "(%d+)=([%d.]+)") do
        ARDOUR.LuaAPI.set_plugin_insert_param(insert, tonumber(n), tonumber(value))
        print("set parameter " .. n .. " to " .. value)
      end
    end
  end
  -- The plug-in writes them on its own thread.
  ARDOUR.LuaAPI.usleep(1000000)
end
local restores = os.getenv("TOLVA_CHECK_RESTORE_PARAMETERS")
if restores then
  local times = tonumber(restores) or 1
  local dir = os.getenv("SESSION_DIR")
  for k = 1, times do
    restore_parameters()
    save()
    if k < times then
      local from = assert(io.open(dir .. "/check.ardour", "rb"))
      local text = from:read("*a")
      from:close()
      local to = assert(io.open(dir .. "/check.restore-" .. k .. ".ardour", "wb"))
      to:write(text)
      to:close()
    end
  end
else
  save()
end
close_session()
