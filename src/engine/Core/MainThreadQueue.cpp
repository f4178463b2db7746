#include "engine/Core/MainThreadQueue.h"

namespace engine {

void MainThreadQueue::Post(std::function<void()> callback) {
    std::function<void()> wakeCopy;
    {
        std::lock_guard lock(mutex);
        pending.push_back(std::move(callback));
        wakeCopy = wake;
    }
    if (wakeCopy)
        wakeCopy();
}

void MainThreadQueue::SetWakeHandler(std::function<void()> handler) {
    std::lock_guard lock(mutex);
    wake = std::move(handler);
}

void MainThreadQueue::RunPending() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex);
        batch.swap(pending);
    }
    for (auto& callback : batch)
        callback();
}

bool MainThreadQueue::Empty() const {
    std::lock_guard lock(mutex);
    return pending.empty();
}

} // namespace engine
