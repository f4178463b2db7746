#pragma once

#include <functional>
#include <string>
#include <string_view>

// The platform log: one line per call, no levels, standard error. Callable from any thread.
namespace engine {

void Log(std::string_view line);
void Log(std::u16string_view line);

// Tests capture the log by replacing the sink; an empty function restores standard error.
using LogSink = std::function<void(std::string_view)>;
void SetLogSink(LogSink sink);

} // namespace engine
