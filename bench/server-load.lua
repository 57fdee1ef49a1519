-- wrk script for bench/server-load.sh: form POSTs to zorvik-server.
-- MODE=top reads one level's board; MODE=push sends scores from 1000 names over three levels.
-- MAX_REQUESTS bounds each thread's share of the run, besides wrk's own duration.
local mode = os.getenv("MODE") or "top"
local maxRequests = tonumber(os.getenv("MAX_REQUESTS") or "0")
local threadCount = tonumber(os.getenv("THREADS") or "1")

local counter = 0
local threads = {}

function setup(thread)
  table.insert(threads, thread)
  thread:set("id", #threads)
end

function init(args)
  math.randomseed(id * 7919)
  perThread = maxRequests > 0 and math.ceil(maxRequests / threadCount) or 0
  done = 0
end

wrk.method = "POST"
wrk.headers["Content-Type"] = "application/x-www-form-urlencoded"

function request()
  if mode == "push" then
    local body = string.format("name=Bench%%20%d&level_id=1-%d-%d&time=%d",
      math.random(0, 999), math.random(1, 15), math.random(0, 2), math.random(0, 180))
    return wrk.format(nil, "/zorvik-brawl2/pushHightScore.php", nil, body)
  end
  return wrk.format(nil, "/zorvik-brawl2/getListTop.php", nil, "level_id=1-1-0")
end

function response(status, headers, body)
  if status ~= 200 then
    io.stderr:write("unexpected status " .. status .. ": " .. body .. "\n")
  end
  done = done + 1
  if perThread > 0 and done >= perThread then wrk.thread:stop() end
end
