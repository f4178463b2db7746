#pragma once

#include "services/remote/DatabaseConfig.h"
#include "services/remote/DatabaseReference.h"
#include "services/remote/HttpWorker.h"

#include <atomic>
#include <functional>
#include <memory>

namespace services {

// The real-time database client: GET and PUT of `<url>/<path>.json` with JSON bodies, every request
// on the client's worker thread. Any thread may use it.
class RealtimeDatabase : public std::enable_shared_from_this<RealtimeDatabase> {
public:
    // None when the url is empty or refused (not HTTPS and not loopback, or carrying a query or
    // fragment); a refusal is logged, without the address.
    static std::shared_ptr<RealtimeDatabase> Create(DatabaseConfig config);
    // The process's one instance, made from `config` on the first call that yields one; later calls
    // return it whatever they pass.
    static std::shared_ptr<RealtimeDatabase> DefaultInstance(const DatabaseConfig& config);

    ~RealtimeDatabase();
    RealtimeDatabase(const RealtimeDatabase&) = delete;
    RealtimeDatabase& operator=(const RealtimeDatabase&) = delete;

    // This client keeps nothing on the device, so off is the only mode it has; asking for on is
    // logged and changes nothing.
    void SetPersistenceEnabled(bool enabled);
    bool PersistenceEnabled() const { return false; }

    DatabaseReference RootReference();

private:
    friend class DatabaseReference;
    RealtimeDatabase(DatabaseConfig config, std::string baseUrl, bool loopback);

    void Read(const std::vector<std::string>& pieces, ReadCompletion completion);
    void Write(const std::vector<std::string>& pieces, nlohmann::json value, WriteCompletion completion);
    void Refuse(std::function<void()> report);
    std::string AddressOf(const std::vector<std::string>& pieces) const;

    std::string baseUrl;
    std::string accessToken;
    bool loopback;
    HttpWorker worker;
};

} // namespace services
