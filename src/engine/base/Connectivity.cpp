/*
 * Answers how the machine reaches the network, from a forced setting or from the system's
 * interface list. The list is first merged into one entry per interface name, then reduced to a
 * single answer by a function that depends only on the entries it is given. The provider in use
 * sits in one shared slot, which is filled with the Linux one on first use and can be replaced.
 */
#include "engine/base/Connectivity.h"

#include <array>
#include <cerrno>
#include <cstring>

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr std::array<std::string_view, 4> CarrierPrefixes{"wwan", "rmnet", "ppp", "ccmni"};

// A local static is built on the first call, so the slot is usable even during the start-up of
// other static objects.
std::unique_ptr<IConnectivity>& Slot() {
    static std::unique_ptr<IConnectivity> current;
    return current;
}

bool IsCarrier(std::string_view name) {
    for (const std::string_view prefix : CarrierPrefixes) {
        // substr stops at the end of a short name, so "pp" is simply compared with "ppp" and does
        // not match, while "ppp0" does.
        if (name.substr(0, prefix.size()) == prefix) return true;
    }
    return false;
}

// Finds the entry by name or adds it. The reference lasts only until the next call, as adding an
// entry may move the vector's contents.
NetworkInterfaceInfo& Entry(std::vector<NetworkInterfaceInfo>& list, const char* name) {
    for (NetworkInterfaceInfo& info : list) {
        if (info.name == name) return info;
    }
    list.push_back(NetworkInterfaceInfo{name});
    return list.back();
}

} // namespace

NetworkReachability LinuxConnectivity::Reachability() const {
    if (settings_.forced) return *settings_.forced;
    return FromInterfaces(ListInterfaces());
}

NetworkReachability LinuxConnectivity::FromInterfaces(std::span<const NetworkInterfaceInfo> interfaces) {
    bool carrier = false;
    for (const NetworkInterfaceInfo& info : interfaces) {
        if (!info.up || info.loopback || !info.hasAddress) continue;
        // Local area wins, so the first such interface settles it; a carrier is only remembered,
        // as a later entry may outrank it. With ppp0 and then wlan0 usable the answer is local
        // area, with ppp0 alone it is carrier.
        if (!IsCarrier(info.name)) return NetworkReachability::ReachableViaLocalArea;
        carrier = true;
    }
    return carrier ? NetworkReachability::ReachableViaCarrier : NetworkReachability::NotReachable;
}

std::vector<NetworkInterfaceInfo> LinuxConnectivity::ListInterfaces() {
    ifaddrs* first = nullptr;
    if (::getifaddrs(&first) != 0) {
        Debug::LogWarning("LinuxConnectivity: cannot list network interfaces: " + std::string(std::strerror(errno)));
        return {};
    }
    // getifaddrs lists an interface once per address family.
    std::vector<NetworkInterfaceInfo> list;
    for (const ifaddrs* a = first; a != nullptr; a = a->ifa_next) {
        if (a->ifa_name == nullptr) continue;
        NetworkInterfaceInfo& info = Entry(list, a->ifa_name);
        // Both flags are needed: an interface can be switched on and still have no link, as with
        // an unplugged cable.
        info.up = (a->ifa_flags & IFF_UP) != 0 && (a->ifa_flags & IFF_RUNNING) != 0;
        info.loopback = (a->ifa_flags & IFF_LOOPBACK) != 0;
        // ifa_addr may be null for an interface without an address.
        const int family = a->ifa_addr != nullptr ? a->ifa_addr->sa_family : AF_UNSPEC;
        // Accumulated over the entries of one name, so an entry of another family, such as a
        // link-layer one, cannot undo an IPv4 or IPv6 address already seen.
        info.hasAddress = info.hasAddress || family == AF_INET || family == AF_INET6;
    }
    ::freeifaddrs(first);
    return list;
}

const IConnectivity& Connectivity::Current() {
    std::unique_ptr<IConnectivity>& current = Slot();
    // Also runs after SetCurrent was given null, which is how the default comes back.
    if (!current) current = std::make_unique<LinuxConnectivity>();
    return *current;
}

void Connectivity::SetCurrent(std::unique_ptr<IConnectivity> connectivity) { Slot() = std::move(connectivity); }

std::string_view Connectivity::ToString(NetworkReachability reachability) {
    switch (reachability) {
    case NetworkReachability::ReachableViaCarrier: return "ReachableViaCarrier";
    case NetworkReachability::ReachableViaLocalArea: return "ReachableViaLocalArea";
    case NetworkReachability::NotReachable:
    default: return "NotReachable";
    }
}

std::optional<NetworkReachability> Connectivity::Parse(std::string_view name) {
    // Compares with ToString's own output, so the two cannot drift apart; the match is exact,
    // including case.
    for (const auto r : {NetworkReachability::NotReachable, NetworkReachability::ReachableViaCarrier,
                         NetworkReachability::ReachableViaLocalArea}) {
        if (ToString(r) == name) return r;
    }
    return std::nullopt;
}

} // namespace engine
