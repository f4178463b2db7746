#include "services/remote/RealtimeDatabase.h"

#include "engine/Log.h"
#include "services/remote/DatabasePath.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <mutex>

namespace services {

// ---- The address

namespace {

std::string UrlPart(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK || !text) {
        return {};
    }
    std::string value = text;
    curl_free(text);
    return value;
}

bool IsLoopbackHost(const std::string& host) {
    if (host == "localhost" || host == "[::1]") {
        return true;
    }
    in_addr address{};
    return inet_pton(AF_INET, host.c_str(), &address) == 1 && (ntohl(address.s_addr) >> 24) == 127;
}

struct CheckedUrl {
    bool accepted = false;
    bool loopback = false;
};

CheckedUrl CheckUrl(const std::string& text) {
    CURLU* url = curl_url();
    CheckedUrl checked;
    if (curl_url_set(url, CURLUPART_URL, text.c_str(), 0) == CURLUE_OK) {
        std::string scheme = UrlPart(url, CURLUPART_SCHEME);
        std::string host = UrlPart(url, CURLUPART_HOST);
        bool bare = UrlPart(url, CURLUPART_QUERY).empty() && UrlPart(url, CURLUPART_FRAGMENT).empty();
        checked.loopback = IsLoopbackHost(host);
        checked.accepted =
            bare && !host.empty() && (scheme == "https" || (scheme == "http" && checked.loopback));
    }
    curl_url_cleanup(url);
    return checked;
}

} // namespace

// ---- Making the client

std::shared_ptr<RealtimeDatabase> RealtimeDatabase::Create(DatabaseConfig config) {
    if (config.url.empty()) {
        return nullptr;
    }
    CheckedUrl checked = CheckUrl(config.url);
    if (!checked.accepted) {
        engine::Log("Remote database: refused the database address (HTTPS only, plain HTTP for loopback)");
        return nullptr;
    }
    std::string baseUrl = config.url;
    while (!baseUrl.empty() && baseUrl.back() == '/') {
        baseUrl.pop_back();
    }
    return std::shared_ptr<RealtimeDatabase>(
        new RealtimeDatabase(std::move(config), baseUrl, checked.loopback));
}

std::shared_ptr<RealtimeDatabase> RealtimeDatabase::DefaultInstance(const DatabaseConfig& config) {
    static std::mutex mutex;
    static std::shared_ptr<RealtimeDatabase> instance;
    std::lock_guard lock(mutex);
    if (!instance) {
        instance = Create(config);
    }
    return instance;
}

RealtimeDatabase::RealtimeDatabase(DatabaseConfig config, std::string baseUrl, bool loopback)
    : baseUrl(std::move(baseUrl)), accessToken(std::move(config.accessToken)), loopback(loopback),
      worker(HttpWorker::Limits{config.connectTimeout, config.totalTimeout, config.maxResponseBytes}) {}

RealtimeDatabase::~RealtimeDatabase() = default;

void RealtimeDatabase::SetPersistenceEnabled(bool enabled) {
    if (enabled) {
        engine::Log("Remote database: local persistence is not available; it stays off");
    }
}

DatabaseReference RealtimeDatabase::RootReference() {
    return DatabaseReference(shared_from_this());
}

// ---- Requests

std::string RealtimeDatabase::AddressOf(const std::vector<std::string>& pieces) const {
    std::string address = baseUrl + "/" + DatabasePath::Encode(pieces) + ".json";
    if (!accessToken.empty()) {
        address += "?auth=" + DatabasePath::PercentEncode(accessToken);
    }
    return address;
}

namespace {

// Status and error of an exchange; succeeded for any 2xx answer.
WriteResult OutcomeOf(const HttpResponse& response) {
    WriteResult outcome;
    if (response.cancelled) {
        outcome.status = DatabaseStatus::cancelled;
        outcome.error = response.error;
    } else if (!response.answered) {
        outcome.error = response.error;
    } else if (response.status < 200 || response.status >= 300) {
        outcome.error = "HTTP " + std::to_string(response.status);
    } else {
        outcome.status = DatabaseStatus::succeeded;
    }
    return outcome;
}

} // namespace

void RealtimeDatabase::Read(const std::vector<std::string>& pieces, ReadCompletion completion) {
    HttpRequest request{HttpRequest::Method::get, AddressOf(pieces), {}, loopback};
    std::string key = pieces.empty() ? std::string() : pieces.back();
    worker.Submit(std::move(request),
                  [key, completion = std::move(completion)](const HttpResponse& response) {
                      if (!completion) {
                          return;
                      }
                      WriteResult outcome = OutcomeOf(response);
                      ReadResult result{outcome.status, std::move(outcome.error), {}};
                      if (result.Succeeded()) {
                          auto value = nlohmann::json::parse(response.body, nullptr, false);
                          if (value.is_discarded()) {
                              result.status = DatabaseStatus::failed;
                              result.error = "the answer is not JSON";
                          } else {
                              result.snapshot = DataSnapshot(key, std::move(value));
                          }
                      }
                      completion(result);
                  });
}

void RealtimeDatabase::Write(const std::vector<std::string>& pieces, nlohmann::json value,
                             WriteCompletion completion) {
    // Text that is not UTF-8 is sent with replacement characters rather than thrown on.
    std::string body = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    HttpRequest request{HttpRequest::Method::put, AddressOf(pieces), std::move(body), loopback};
    worker.Submit(std::move(request), [completion = std::move(completion)](const HttpResponse& response) {
        if (completion) {
            completion(OutcomeOf(response));
        }
    });
}

void RealtimeDatabase::Refuse(std::function<void()> report) {
    worker.Post(std::move(report));
}

} // namespace services
