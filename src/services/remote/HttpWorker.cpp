#include "services/remote/HttpWorker.h"

#include <curl/curl.h>
#include <deque>
#include <list>
#include <mutex>
#include <thread>

namespace services {

// ---- State

namespace {

struct Pending {
    HttpRequest request;
    HttpWorker::Done done;
    std::function<void()> job; // set instead of a request
};

struct Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    HttpRequest request;
    HttpWorker::Done done;
    std::string received;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};
};

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::size_t Receive(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    std::size_t bytes = size * count;
    if (transfer->received.size() + bytes > transfer->maxBytes) {
        transfer->tooLarge = true;
        return 0; // aborts the transfer
    }
    transfer->received.append(data, bytes);
    return bytes;
}

} // namespace

struct HttpWorker::State {
    Limits limits;
    CURLM* multi = nullptr;
    std::mutex mutex;
    std::deque<Pending> queue;
    bool stopping = false;
    std::thread thread;

    ~State() { curl_multi_cleanup(multi); }
};

// ---- Lifetime

HttpWorker::HttpWorker(Limits limits) : state(std::make_shared<State>()) {
    GlobalInit();
    state->limits = limits;
    state->multi = curl_multi_init();
    state->thread = std::thread(&HttpWorker::Run, state);
}

HttpWorker::~HttpWorker() {
    {
        std::lock_guard lock(state->mutex);
        state->stopping = true;
    }
    curl_multi_wakeup(state->multi);
    // A completion may drop the last owner of the client; the thread then finishes on its own and
    // its share of the state keeps everything alive until it does.
    if (state->thread.get_id() == std::this_thread::get_id()) {
        state->thread.detach();
    } else {
        state->thread.join();
    }
}

void HttpWorker::Submit(HttpRequest request, Done done) {
    {
        std::lock_guard lock(state->mutex);
        state->queue.push_back(Pending{std::move(request), std::move(done), {}});
    }
    curl_multi_wakeup(state->multi);
}

void HttpWorker::Post(std::function<void()> job) {
    {
        std::lock_guard lock(state->mutex);
        state->queue.push_back(Pending{{}, {}, std::move(job)});
    }
    curl_multi_wakeup(state->multi);
}

// ---- The thread

namespace {

bool Start(CURLM* multi, Transfer& transfer, const HttpWorker::Limits& limits) {
    transfer.easy = curl_easy_init();
    if (!transfer.easy) {
        return false;
    }
    CURL* easy = transfer.easy;
    curl_easy_setopt(easy, CURLOPT_URL, transfer.request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https,http");
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connectTimeout.count()));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.totalTimeout.count()));
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxResponseBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorText);
    if (transfer.request.loopback) {
        curl_easy_setopt(easy, CURLOPT_PROXY, "");
    }
    transfer.headers = curl_slist_append(nullptr, "Accept: application/json");
    if (transfer.request.method == HttpRequest::Method::put) {
        transfer.headers = curl_slist_append(transfer.headers, "Content-Type: application/json");
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "PUT");
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer.request.body.c_str());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(transfer.request.body.size()));
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers);
    return curl_multi_add_handle(multi, easy) == CURLM_OK;
}

HttpResponse Finish(CURLM* multi, Transfer& transfer, CURLcode code) {
    HttpResponse response;
    if (code == CURLE_OK) {
        response.answered = true;
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.status);
        response.body = std::move(transfer.received);
    } else if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        response.error = "the answer is larger than allowed";
    } else {
        response.error = transfer.errorText[0] ? transfer.errorText : curl_easy_strerror(code);
    }
    curl_multi_remove_handle(multi, transfer.easy);
    curl_easy_cleanup(transfer.easy);
    curl_slist_free_all(transfer.headers);
    transfer.easy = nullptr;
    transfer.headers = nullptr;
    return response;
}

} // namespace

void HttpWorker::Run(std::shared_ptr<State> state) {
    std::list<Transfer> transfers; // stable addresses: curl keeps a pointer to each
    std::deque<Pending> batch;
    for (;;) {
        {
            std::lock_guard lock(state->mutex);
            if (state->stopping) {
                batch.swap(state->queue);
                break;
            }
            batch.swap(state->queue);
        }
        for (auto& pending : batch) {
            if (pending.job) {
                pending.job();
                continue;
            }
            auto& transfer = transfers.emplace_back();
            transfer.request = std::move(pending.request);
            transfer.done = std::move(pending.done);
            transfer.maxBytes = state->limits.maxResponseBytes;
            if (!Start(state->multi, transfer, state->limits)) {
                HttpResponse response = Finish(state->multi, transfer, CURLE_FAILED_INIT);
                auto done = std::move(transfer.done);
                transfers.pop_back();
                done(response);
            }
        }
        batch.clear();

        int running = 0;
        curl_multi_perform(state->multi, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(state->multi, &left)) {
            if (message->msg != CURLMSG_DONE) {
                continue;
            }
            Transfer* finished = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &finished);
            CURLcode code = message->data.result;
            HttpResponse response = Finish(state->multi, *finished, code);
            auto done = std::move(finished->done);
            transfers.remove_if([finished](const Transfer& t) { return &t == finished; });
            done(response);
        }
        curl_multi_poll(state->multi, nullptr, 0, 1000, nullptr);
    }

    HttpResponse cancelled;
    cancelled.cancelled = true;
    cancelled.error = "the client shut down";
    for (auto& transfer : transfers) {
        Finish(state->multi, transfer, CURLE_ABORTED_BY_CALLBACK);
        transfer.done(cancelled);
    }
    for (auto& pending : batch) {
        if (pending.job) {
            pending.job();
        } else {
            pending.done(cancelled);
        }
    }
}

} // namespace services
