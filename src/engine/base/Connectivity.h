#pragma once
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// How the device reaches the network, as phones report it.
enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrier,   // mobile data
    ReachableViaLocalArea, // wifi or cable
};

// The device's network status. Polled by the game every second, so it must be cheap.
class IConnectivity {
public:
    virtual ~IConnectivity() = default;
    [[nodiscard]] virtual NetworkReachability Reachability() const = 0;
};

// One network interface as the system lists it.
struct NetworkInterfaceInfo {
    std::string name;        // "eth0", "wlan0", "wwan0", "lo"
    bool up = false;         // administratively up and running
    bool loopback = false;
    bool hasAddress = false; // an IPv4 or IPv6 address is assigned
};

struct LinuxConnectivitySettings {
    // When set, reported as it is instead of looking at the interfaces (from the app's settings,
    // to try the game offline on a connected machine).
    std::optional<NetworkReachability> forced;
};

// Desktop stand-in: reachable when a non-loopback interface is up with an address; mobile-data
// interfaces (wwan, rmnet, ppp, ccmni) count as the carrier, anything else as the local area,
// which wins when both are up.
class LinuxConnectivity final : public IConnectivity {
public:
    explicit LinuxConnectivity(LinuxConnectivitySettings settings = {}) : settings_(settings) {}

    [[nodiscard]] NetworkReachability Reachability() const override;

    [[nodiscard]] static NetworkReachability FromInterfaces(std::span<const NetworkInterfaceInfo> interfaces);
    // The machine's interfaces now; empty (and a warning logged) when they cannot be listed.
    [[nodiscard]] static std::vector<NetworkInterfaceInfo> ListInterfaces();

private:
    LinuxConnectivitySettings settings_;
};

// Test double: reports whatever the test set and counts how often it was asked.
class ScriptedConnectivity final : public IConnectivity {
public:
    explicit ScriptedConnectivity(NetworkReachability reachability = NetworkReachability::ReachableViaLocalArea)
        : reachability(reachability) {}

    [[nodiscard]] NetworkReachability Reachability() const override {
        ++queryCount;
        return reachability;
    }

    NetworkReachability reachability;
    mutable int queryCount = 0;
};

// The connectivity the game reads. A LinuxConnectivity with default settings until the app (or
// a test) sets another one.
class Connectivity {
public:
    // The reference is valid until the next SetCurrent.
    [[nodiscard]] static const IConnectivity& Current();
    // Null goes back to a default LinuxConnectivity.
    static void SetCurrent(std::unique_ptr<IConnectivity> connectivity);
    [[nodiscard]] static NetworkReachability internetReachability() { return Current().Reachability(); }

    // The enumerator's own name, for settings files and logs.
    [[nodiscard]] static std::string_view ToString(NetworkReachability reachability);
    // Empty for a name that is not one of the three.
    [[nodiscard]] static std::optional<NetworkReachability> Parse(std::string_view name);
};

} // namespace engine
