#include "engine/Log.h"

#include "engine/Text/Unicode.h"

#include <cstdio>
#include <mutex>

namespace engine {

namespace {

std::mutex& SinkMutex() {
    static std::mutex mutex;
    return mutex;
}

LogSink& Sink() {
    static LogSink sink;
    return sink;
}

} // namespace

void Log(std::string_view line) {
    std::lock_guard lock(SinkMutex());
    if (Sink()) {
        Sink()(line);
        return;
    }
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
}

void Log(std::u16string_view line) {
    Log(ToUtf8(line));
}

void SetLogSink(LogSink sink) {
    std::lock_guard lock(SinkMutex());
    Sink() = std::move(sink);
}

} // namespace engine
