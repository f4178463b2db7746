#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <thread>

namespace servicestest {

// Catches the one call of a completion, with the thread it came on.
template <class Result> class Await {
public:
    struct Call {
        Result result;
        std::thread::id thread;
    };

    std::function<void(const Result&)> Callback() {
        auto shared = promise;
        return [shared](const Result& result) {
            shared->set_value(Call{result, std::this_thread::get_id()});
        };
    }

    // Empty, with a test failure, when no call came within `limit`.
    std::optional<Call> Get(std::chrono::milliseconds limit = std::chrono::seconds(5)) {
        if (future.wait_for(limit) != std::future_status::ready) {
            ADD_FAILURE() << "the completion never came";
            return std::nullopt;
        }
        return future.get();
    }

private:
    std::shared_ptr<std::promise<Call>> promise = std::make_shared<std::promise<Call>>();
    std::future<Call> future = promise->get_future();
};

} // namespace servicestest
