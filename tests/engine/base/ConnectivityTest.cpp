/*
 * Checks how a list of network interfaces is reduced to one reachability value, and how the
 * Connectivity facade picks the object that answers. FromInterfaces is tested on made-up lists and
 * then on this machine's own, and the last test swaps in a scripted object and puts the default
 * back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/base/Connectivity.h"

namespace {

using namespace engine;
using R = NetworkReachability;

// An interface counts when it is up, has an address and is not loopback. Names such as wwan0 and
// rmnet_data0 mean carrier, and a local network wins over carrier in either list order.
TEST(Connectivity, ReachabilityFromTheInterfaces) {
    const NetworkInterfaceInfo lo{"lo", true, true, true};
    const NetworkInterfaceInfo eth{"eth0", true, false, true};
    const NetworkInterfaceInfo ethDown{"eth0", false, false, true};
    const NetworkInterfaceInfo ethNoAddress{"eth0", true, false, false};
    const NetworkInterfaceInfo wwan{"wwan0", true, false, true};
    const NetworkInterfaceInfo rmnet{"rmnet_data0", true, false, true};
    const struct {
        std::vector<NetworkInterfaceInfo> interfaces;
        R expected;
    } cases[] = {
        {{}, R::NotReachable},
        {{lo}, R::NotReachable},
        {{lo, ethDown, ethNoAddress}, R::NotReachable},
        {{lo, eth}, R::ReachableViaLocalArea},
        {{lo, rmnet}, R::ReachableViaCarrier},
        {{wwan, eth}, R::ReachableViaLocalArea},
        {{eth, wwan}, R::ReachableViaLocalArea},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(LinuxConnectivity::FromInterfaces(cases[i].interfaces), cases[i].expected) << "case " << i;
    }
}

TEST(Connectivity, DesktopReadsThisMachineOrItsSetting) {
    const auto interfaces = LinuxConnectivity::ListInterfaces();
    const auto lo = std::find_if(interfaces.begin(), interfaces.end(), [](const auto& i) { return i.loopback; });
    ASSERT_NE(lo, interfaces.end()) << "every Linux machine has a loopback interface";
    // Reachability lists the interfaces again, so this holds while they do not change between the
    // two readings.
    EXPECT_EQ(LinuxConnectivity().Reachability(), LinuxConnectivity::FromInterfaces(interfaces));

    LinuxConnectivitySettings offline;
    offline.forced = Connectivity::Parse("NotReachable");
    EXPECT_EQ(LinuxConnectivity(offline).Reachability(), R::NotReachable);
    for (const R r : {R::NotReachable, R::ReachableViaCarrier, R::ReachableViaLocalArea}) {
        EXPECT_EQ(Connectivity::Parse(Connectivity::ToString(r)), r);
    }
    EXPECT_FALSE(Connectivity::Parse("wifi").has_value());
}

TEST(Connectivity, FacadeReachesTheScriptedDouble) {
    auto scripted = std::make_unique<ScriptedConnectivity>(R::NotReachable);
    // Ownership moves into the facade, so this raw pointer is kept to steer the double and must
    // not be used once it is replaced.
    ScriptedConnectivity* network = scripted.get();
    Connectivity::SetCurrent(std::move(scripted));
    EXPECT_EQ(Connectivity::internetReachability(), R::NotReachable);
    network->reachability = R::ReachableViaCarrier;
    EXPECT_EQ(Connectivity::internetReachability(), R::ReachableViaCarrier);
    // Two reads make two queries: the facade keeps no cached answer.
    EXPECT_EQ(network->queryCount, 2);

    // A null pointer brings back the Linux default, so later tests do not meet the double.
    Connectivity::SetCurrent(nullptr);
    EXPECT_NE(dynamic_cast<const LinuxConnectivity*>(&Connectivity::Current()), nullptr);
}

} // namespace
