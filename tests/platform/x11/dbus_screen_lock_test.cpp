// GoogleTest before Xlib, whose macros (None, Bool, Status) would break GoogleTest's names.
// clang-format off
#include <gtest/gtest.h>
#include <X11/Xlib.h>
// clang-format on

#include "platform/x11/dbus_screen_lock.h"

#include <dbus/dbus.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
#include <thread>

#include "child_process.h"
#include "config/temp_folder.h"
#include "x11_desktop_fixture.h"

namespace tessaly {
namespace {

// Calls `condition` up to 250 times with 20 ms sleeps in between, so a condition gets about five
// seconds; it returns true at the first success and false if every call fails.
bool PollUntil(const std::function<bool()>& condition) {
    for (int tries = 0; tries < 250; ++tries) {
        if (condition()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

// A session bus of the test's own, listening in a private folder: the tests never reach the
// developer's session bus.
class PrivateBus {
  public:
    // Runs dbus-daemon so that it prints its address on standard output, given here as the file
    // `bus-address`, and listens on a socket it creates in `folder`; no bus is returned if the
    // daemon cannot start or no address is read back.
    static std::optional<PrivateBus> Start(const std::filesystem::path& folder) {
        const std::filesystem::path out = folder / "bus-address";
        std::optional<ChildProcess> daemon =
            ChildProcess::Start({"dbus-daemon", "--session", "--nofork", "--print-address=1",
                                 "--address=unix:dir=" + folder.string()},
                                {}, out.string());
        if (!daemon) {
            return std::nullopt;
        }
        std::string address;
        // `in.good()` is false when getline stopped at end of file, so a line still being written,
        // without its newline yet, is read again on the next poll.
        PollUntil([&] {
            std::ifstream in(out);
            return std::getline(in, address) && in.good();
        });
        if (address.empty()) {
            return std::nullopt;
        }
        return PrivateBus(std::move(*daemon), address);
    }

    const std::string& address() const { return address_; }
    // Ends the daemon under any live connections, for tests of a bus that disappears.
    void Kill() { daemon_.Kill(); }

  private:
    // Private: only Start builds one, and only once it has a started daemon and an address read
    // back.
    PrivateBus(ChildProcess daemon, std::string address)
        : daemon_(std::move(daemon)), address_(std::move(address)) {}

    ChildProcess daemon_;
    std::string address_;
};

// The well-known bus name a locker claims, the object path its signals come from, and the
// interface of both its GetActive method and its ActiveChanged signal.
struct LockerName {
    const char* busName;
    const char* path;
    const char* interface;
};

// A screen locker on the bus: it owns its name, answers GetActive and says ActiveChanged, as
// GNOME Shell and KDE's locker do. The test pumps it while it polls.
class FakeLocker {
  public:
    // `owned_` becomes true only if the connection opens, registers with the bus and becomes
    // primary owner of the name; DO_NOT_QUEUE makes a name already taken fail at once instead of
    // waiting in line. Any error is freed here and shows only as OwnsItsName() returning false.
    FakeLocker(const std::string& busAddress, const LockerName& name, bool active)
        : name_(name), active_(active) {
        DBusError error;
        dbus_error_init(&error);
        connection_ = dbus_connection_open_private(busAddress.c_str(), &error);
        if (connection_ != nullptr && dbus_bus_register(connection_, &error) &&
            dbus_bus_request_name(connection_, name.busName, DBUS_NAME_FLAG_DO_NOT_QUEUE, &error) ==
                DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER) {
            owned_ = true;
        }
        dbus_error_free(&error);
    }
    // A private libdbus connection must be closed before its last reference is dropped; closing it
    // also releases the bus name, which is how a test makes the locker leave.
    ~FakeLocker() {
        if (connection_ != nullptr) {
            dbus_connection_close(connection_);
            dbus_connection_unref(connection_);
        }
    }
    FakeLocker(const FakeLocker&) = delete;
    FakeLocker& operator=(const FakeLocker&) = delete;

    bool OwnsItsName() const { return owned_; }

    // Answers what has been asked.
    void Pump() {
        // A zero timeout reads and writes whatever is ready without blocking. Then every queued
        // message is handled: GetActive calls on the locker's interface get the current `active_`,
        // and everything else is dropped.
        dbus_connection_read_write(connection_, 0);
        while (DBusMessage* message = dbus_connection_pop_message(connection_)) {
            if (dbus_message_is_method_call(message, name_.interface, "GetActive")) {
                DBusMessage* reply = dbus_message_new_method_return(message);
                dbus_bool_t value = active_ ? TRUE : FALSE;
                dbus_message_append_args(reply, DBUS_TYPE_BOOLEAN, &value, DBUS_TYPE_INVALID);
                dbus_connection_send(connection_, reply, nullptr);
                dbus_message_unref(reply);
            }
            dbus_message_unref(message);
        }
        // Sends the replies now rather than on some later call.
        dbus_connection_flush(connection_);
    }

    void SetActive(bool active) {
        // Stored before the signal goes out, so a GetActive that follows agrees with the signal.
        active_ = active;
        DBusMessage* signal = dbus_message_new_signal(name_.path, name_.interface, "ActiveChanged");
        dbus_bool_t value = active ? TRUE : FALSE;
        dbus_message_append_args(signal, DBUS_TYPE_BOOLEAN, &value, DBUS_TYPE_INVALID);
        dbus_connection_send(connection_, signal, nullptr);
        dbus_message_unref(signal);
        dbus_connection_flush(connection_);
    }

    // A signal of the right name that carries no boolean.
    void SayNothing() {
        DBusMessage* signal = dbus_message_new_signal(name_.path, name_.interface, "ActiveChanged");
        const char* text = "yes";
        // The string argument gives the signal the expected name and interface but a body that
        // cannot be read as a boolean.
        dbus_message_append_args(signal, DBUS_TYPE_STRING, &text, DBUS_TYPE_INVALID);
        dbus_connection_send(connection_, signal, nullptr);
        dbus_message_unref(signal);
        dbus_connection_flush(connection_);
    }

  private:
    LockerName name_;
    bool active_;
    DBusConnection* connection_ = nullptr;
    bool owned_ = false;
};

// GoogleTest prints a LockerName parameter through this, by its bus name, in failure messages.
void PrintTo(const LockerName& name, std::ostream* out) {
    *out << name.busName;
}

constexpr LockerName kGnome{"org.gnome.ScreenSaver", "/org/gnome/ScreenSaver",
                            "org.gnome.ScreenSaver"};
constexpr LockerName kFreedesktop{"org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver",
                                  "org.freedesktop.ScreenSaver"};

class DBusScreenLockTest : public ::testing::TestWithParam<LockerName> {
  protected:
    // GTEST_SKIP in SetUp skips the test body as well. Each test gets its own bus in its own
    // temporary folder.
    void SetUp() override {
        if (!IsInstalled("dbus-daemon")) {
            GTEST_SKIP() << "dbus-daemon is not installed (Debian: dbus-daemon)";
        }
        bus_ = PrivateBus::Start(temp_.path());
        ASSERT_TRUE(bus_) << "no private session bus";
    }

    // Polls the lock, pumping the locker between reads, until it says `expected`.
    static bool Says(DBusScreenLock& lock, FakeLocker* locker, bool expected) {
        // Pumping before each read lets the locker answer any GetActive the lock has sent; a null
        // locker is one that is already gone, with nothing to pump.
        return PollUntil([&] {
            if (locker != nullptr) {
                locker->Pump();
            }
            return lock.Locked() == expected;
        });
    }

    TempFolder temp_;
    // Declared after temp_, so it is destroyed first and the folder outlives the daemon's socket
    // inside it.
    std::optional<PrivateBus> bus_;
};

TEST_P(DBusScreenLockTest, FollowsTheLockerFromStartToLeaving) {
    // The locker is active before the lock connects, so the first `true` can only come from the
    // lock asking GetActive, not from a signal.
    auto locker = std::make_unique<FakeLocker>(bus_->address(), GetParam(), true);
    ASSERT_TRUE(locker->OwnsItsName());
    std::unique_ptr<DBusScreenLock> lock = DBusScreenLock::Connect(bus_->address());
    ASSERT_TRUE(lock);
    EXPECT_TRUE(Says(*lock, locker.get(), true)) << "locked before the program started";

    locker->SetActive(false);
    EXPECT_TRUE(Says(*lock, locker.get(), false)) << "unlocked";
    locker->SetActive(true);
    EXPECT_TRUE(Says(*lock, locker.get(), true)) << "locked again";
    // A signal without a boolean leaves what was known (a local bus delivers it long before
    // the reads below end).
    locker->SayNothing();
    bool stayedLocked = true;
    // Ten reads 20 ms apart, about 200 ms in all; once one read says unlocked, the && keeps the
    // result false.
    for (int read = 0; read < 10; ++read) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        stayedLocked = stayedLocked && lock->Locked();
    }
    EXPECT_TRUE(stayedLocked);

    // Destroying the locker closes its connection, so its name leaves the bus without any signal
    // being sent.
    locker.reset();
    EXPECT_TRUE(Says(*lock, nullptr, false)) << "a locker that left locks nothing";
}

// Each locker the program knows, by the names its desktop gives it.
class EveryLockerTest : public DBusScreenLockTest {};

// The lock connects to an empty bus and must answer unlocked at once. The locker that then claims
// its name is active, and the lock can reach true only by noticing the new owner and asking it.
TEST_P(EveryLockerTest, LockerThatComesLaterIsAsked) {
    std::unique_ptr<DBusScreenLock> lock = DBusScreenLock::Connect(bus_->address());
    ASSERT_TRUE(lock);
    EXPECT_FALSE(lock->Locked()) << "no locker on the bus";
    FakeLocker locker(bus_->address(), GetParam(), true);
    ASSERT_TRUE(locker.OwnsItsName());
    EXPECT_TRUE(Says(*lock, &locker, true));
}

// Takes the text from index 4 up to the next dot. For "org.gnome.ScreenSaver" that dot is at 9, so
// substr(4, 5) gives "gnome"; "org.freedesktop.ScreenSaver" gives "freedesktop".
std::string LockerTestName(const ::testing::TestParamInfo<LockerName>& locker) {
    // "org.gnome.ScreenSaver": "gnome"
    const std::string name = locker.param.busName;
    return name.substr(4, name.find('.', 4) - 4);
}

// The full start-to-leaving test runs for the GNOME and freedesktop names; the late-locker test in
// EveryLockerTest runs for all five names below.
INSTANTIATE_TEST_SUITE_P(Lockers, DBusScreenLockTest, ::testing::Values(kGnome, kFreedesktop),
                         LockerTestName);
INSTANTIATE_TEST_SUITE_P(
    Lockers, EveryLockerTest,
    ::testing::Values(
        kGnome, kFreedesktop,
        LockerName{"org.cinnamon.ScreenSaver", "/org/cinnamon/ScreenSaver",
                   "org.cinnamon.ScreenSaver"},
        LockerName{"org.mate.ScreenSaver", "/org/mate/ScreenSaver", "org.mate.ScreenSaver"},
        LockerName{"org.xfce.ScreenSaver", "/org/xfce/ScreenSaver", "org.xfce.ScreenSaver"}),
    LockerTestName);

// Built without the fixture because it kills the bus itself. The lock must first see the locker
// active, then drop to unlocked once the daemon ends, and still be unlocked on a later read.
TEST(DBusScreenLockBusTest, BusThatEndsLocksNothingAndEndsNothing) {
    if (!IsInstalled("dbus-daemon")) {
        GTEST_SKIP() << "dbus-daemon is not installed (Debian: dbus-daemon)";
    }
    TempFolder temp;
    std::optional<PrivateBus> bus = PrivateBus::Start(temp.path());
    ASSERT_TRUE(bus);
    FakeLocker locker(bus->address(), kFreedesktop, true);
    std::unique_ptr<DBusScreenLock> lock = DBusScreenLock::Connect(bus->address());
    ASSERT_TRUE(lock);
    ASSERT_TRUE(PollUntil([&] {
        locker.Pump();
        return lock->Locked();
    }));
    bus->Kill();
    EXPECT_TRUE(PollUntil([&] { return !lock->Locked(); }));
    EXPECT_FALSE(lock->Locked()) << "and stays so";

    // A socket path with no bus behind it, and a text that is no bus address, both make Connect
    // return null rather than a lock.
    EXPECT_EQ(DBusScreenLock::Connect("unix:path=" + (temp.path() / "no-bus").string()), nullptr);
    EXPECT_EQ(DBusScreenLock::Connect("not an address"), nullptr);
}

// A listening Unix socket at a path, as the user's session bus is.
struct ListeningSocket {
    // The zero-initialized `address` and a copy limit one byte short of sun_path keep the path
    // terminated, and a path too long for sun_path is cut. `bound` is true only if bind succeeded,
    // which creates the socket file at `path`.
    explicit ListeningSocket(const std::filesystem::path& path) {
        fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
        bound = bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    }
    ~ListeningSocket() { close(fd); }
    int fd;
    bool bound = false;
};

// SessionBusAddress takes the bus variable and the runtime folder. A non-empty variable is
// returned as it is; otherwise a socket named `bus` in an absolute runtime folder gives a
// unix:path address, and the other cases give none.
TEST(SessionBusAddressTest, VariableThenTheUsersBusSocketThenNone) {
    TempFolder temp;
    const std::filesystem::path withBus = temp.path() / "with";
    const std::filesystem::path withFile = temp.path() / "file";
    const std::filesystem::path empty = temp.path() / "empty";
    std::filesystem::create_directories(withBus);
    std::filesystem::create_directories(withFile);
    std::filesystem::create_directories(empty);
    const ListeningSocket socket(withBus / "bus");
    ASSERT_TRUE(socket.bound);
    // A regular file named `bus`, so the case below checks the file's type and not just that it
    // exists.
    std::ofstream(withFile / "bus") << "not a socket";
    struct Case {
        const char* name;
        std::string variable;
        std::string runtime;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"the variable wins", "unix:path=/elsewhere", withBus.string(), "unix:path=/elsewhere"},
        {"the user's bus", "", withBus.string(), "unix:path=" + (withBus / "bus").string()},
        {"a file that is no socket", "", withFile.string(), std::nullopt},
        {"no bus in the folder", "", empty.string(), std::nullopt},
        {"a relative folder", "", "run/user", std::nullopt},
        {"nothing set", "", "", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SessionBusAddress(c.variable, c.runtime), c.expected) << c.name;
    }
}

// The desktop's lock answers for a locker that never touches the X screen saver.
class DesktopLockOverDBusTest : public X11DesktopTest {};

// The locker starts inactive. FollowLockOverDBus hands the desktop the connection, and one Pump
// answers the GetActive it may have sent.
TEST_F(DesktopLockOverDBusTest, LockerOnTheBusLocksTheDesktop) {
    if (!IsInstalled("dbus-daemon")) {
        GTEST_SKIP() << "dbus-daemon is not installed (Debian: dbus-daemon)";
    }
    TempFolder temp;
    std::optional<PrivateBus> bus = PrivateBus::Start(temp.path());
    ASSERT_TRUE(bus);
    FakeLocker locker(bus->address(), kGnome, false);
    desktop().FollowLockOverDBus(DBusScreenLock::Connect(bus->address()));
    locker.Pump();
    EXPECT_FALSE(desktop().ScreenLocked());
    locker.SetActive(true);
    EXPECT_TRUE(WaitUntil([&] {
        locker.Pump();
        return desktop().ScreenLocked();
    }));
    locker.SetActive(false);
    // No pumping here: ActiveChanged is a signal the locker sends unasked, so the desktop needs no
    // answer from it to see the change.
    EXPECT_TRUE(WaitUntil([&] { return !desktop().ScreenLocked(); }));
}

}  // namespace
}  // namespace tessaly
