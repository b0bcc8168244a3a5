// Starts a program and watches it from the X server's side, where the user sees it: the time from
// exec to the first drawing into its first mapped window (XDamage on that top-level window), its
// peak memory at that point, then optionally clicks that open articles, timed from the click to
// the first drawing into the second window, and a quiet spell that counts the program's wake-ups.
//
//   paint_probe [--settle MS] [--open PX,PY,LX,LY]... [--idle SECONDS] -- program [args...]
//
// --open clicks PX,PY and then LX,LY in the client area of the first window; the time is taken
// from the second click. After the first opening the windows are moved apart, the first to the
// screen's corner and the second below it, so that later clicks reach the first window.
// Prints "name value" lines: first_paint_ms, first_paint_cpu_ms (processor time of the program by
// then, which a busy machine disturbs less), first_paint_size, peak_rss_kib, open_ms (one per
// --open), idle_threads, idle_wakeups, idle_paints.
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

[[noreturn]] void fail(const std::string &why)
{
    std::fprintf(stderr, "paint_probe: %s\n", why.c_str());
    std::exit(2);
}

struct Opening
{
    int pageX, pageY, labelX, labelY;
};

struct Options
{
    int settleMs = 300;
    std::vector<Opening> openings;
    int idleSeconds = 0;
    std::vector<char *> program;
};

Options parseOptions(int argc, char *argv[])
{
    Options options;
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        const std::string option = argv[i];
        if (i + 1 >= argc)
            fail("missing value after " + option);
        const char *value = argv[++i];
        if (option == "--settle") {
            options.settleMs = std::atoi(value);
        } else if (option == "--idle") {
            options.idleSeconds = std::atoi(value);
        } else if (option == "--open") {
            Opening o{};
            if (std::sscanf(value, "%d,%d,%d,%d", &o.pageX, &o.pageY, &o.labelX, &o.labelY) != 4)
                fail("--open wants PX,PY,LX,LY");
            options.openings.push_back(o);
        } else {
            fail("unknown option " + option);
        }
    }
    for (++i; i < argc; ++i)
        options.program.push_back(argv[i]);
    if (options.program.empty())
        fail("no program given after --");
    options.program.push_back(nullptr);
    return options;
}

// What /proc says about the process: peak resident memory, threads, their context switches and
// the processor time they took.
struct ProcessCounters
{
    long peakRssKib = 0;
    int threads = 0;
    long contextSwitches = 0;
    double cpuMs = 0;
};

long statusField(const std::filesystem::path &status, const std::string &field)
{
    std::ifstream in(status);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(field + ":", 0) == 0)
            return std::atol(line.c_str() + field.size() + 1);
    }
    return 0;
}

ProcessCounters readCounters(pid_t pid)
{
    ProcessCounters counters;
    const std::filesystem::path proc = "/proc/" + std::to_string(pid);
    counters.peakRssKib = statusField(proc / "status", "VmHWM");
    for (const auto &task : std::filesystem::directory_iterator(proc / "task")) {
        ++counters.threads;
        counters.contextSwitches += statusField(task.path() / "status", "voluntary_ctxt_switches")
                                    + statusField(task.path() / "status", "nonvoluntary_ctxt_switches");
        std::ifstream schedstat(task.path() / "schedstat");
        long long runNs = 0;
        schedstat >> runNs;
        counters.cpuMs += runNs / 1e6;
    }
    return counters;
}

class Probe
{
public:
    Probe()
    {
        m_connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_connection))
            fail("no X display");
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        const xcb_query_extension_reply_t *damage = xcb_get_extension_data(m_connection, &xcb_damage_id);
        if (!damage || !damage->present)
            fail("the X server has no DAMAGE extension");
        m_damageEvent = damage->first_event + XCB_DAMAGE_NOTIFY;
        free(xcb_damage_query_version_reply(m_connection, xcb_damage_query_version(m_connection, 1, 1),
                                            nullptr));
        const xcb_query_extension_reply_t *test = xcb_get_extension_data(m_connection, &xcb_test_id);
        if (!test || !test->present)
            fail("the X server has no XTEST extension");
        m_pidAtom = internAtom("_NET_WM_PID");
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_connection);
    }

    ~Probe() { xcb_disconnect(m_connection); }

    void start(std::vector<char *> &program)
    {
        m_started = Clock::now();
        m_pid = fork();
        if (m_pid < 0)
            fail("cannot fork");
        if (m_pid == 0) {
            execvp(program[0], program.data());
            std::perror(program[0]);
            _exit(127);
        }
    }

    pid_t pid() const { return m_pid; }
    Clock::time_point started() const { return m_started; }

    // Handles events until one of the program's mapped windows is drawn into, or the deadline.
    // Returns the window's index in the order of mapping.
    std::optional<std::size_t> waitForPaint(Clock::time_point deadline, std::optional<std::size_t> only = {})
    {
        while (auto painted = nextPaint(deadline)) {
            if (!only || *painted == *only)
                return painted;
        }
        return std::nullopt;
    }

    // Handles events until the program's windows have not been drawn into for the quiet time.
    void settle(std::chrono::milliseconds quiet, std::chrono::milliseconds longest = std::chrono::seconds(3))
    {
        const auto giveUp = Clock::now() + longest;
        while (Clock::now() < giveUp && nextPaint(std::min(giveUp, Clock::now() + quiet)))
            ;
    }

    Clock::time_point lastPaint() const { return m_lastPaint; }
    const xcb_rectangle_t &lastArea() const { return m_lastArea; }
    std::size_t mappedWindows() const { return m_mapped.size(); }
    std::size_t watchedWindows() const { return m_damage.size(); }
    xcb_window_t mapped(std::size_t index) const { return m_mapped.at(index); }

    // Moves the pointer to a point of a window's client area; then presses and releases the left
    // button there. Returns when the click was sent.
    void pointAt(xcb_window_t window, int x, int y)
    {
        auto *place = xcb_translate_coordinates_reply(
            m_connection, xcb_translate_coordinates(m_connection, window, m_root, x, y), nullptr);
        if (!place)
            fail("window gone");
        xcb_test_fake_input(m_connection, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, m_root, place->dst_x,
                            place->dst_y, 0);
        free(place);
        xcb_flush(m_connection);
    }

    void click()
    {
        xcb_test_fake_input(m_connection, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(m_connection, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(m_connection);
    }

    void moveWindow(xcb_window_t window, int x, int y)
    {
        const uint32_t values[] = {static_cast<uint32_t>(x), static_cast<uint32_t>(y)};
        xcb_configure_window(m_connection, window, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, values);
        xcb_flush(m_connection);
    }

    int outerHeight(xcb_window_t window)
    {
        auto *geometry =
            xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr);
        if (!geometry)
            fail("window gone");
        const int height = geometry->height;
        free(geometry);
        return height + 40; // room for any frame the window manager draws around it
    }

private:
    xcb_atom_t internAtom(const char *name)
    {
        auto *reply = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
            nullptr);
        const xcb_atom_t atom = reply ? reply->atom : XCB_NONE;
        free(reply);
        return atom;
    }

    bool belongsToProgram(xcb_window_t window)
    {
        auto *reply = xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, window, m_pidAtom, XCB_ATOM_CARDINAL, 0, 1),
            nullptr);
        const bool ours = reply && xcb_get_property_value_length(reply) == 4
                          && *static_cast<uint32_t *>(xcb_get_property_value(reply)) == uint32_t(m_pid);
        free(reply);
        return ours;
    }

    // Every new top-level window is watched from its creation on, before it can be drawn into.
    void watch(xcb_window_t window)
    {
        const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, window, XCB_CW_EVENT_MASK, &mask);
        const xcb_damage_damage_t damage = xcb_generate_id(m_connection);
        xcb_damage_create(m_connection, damage, window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        m_damage[window] = damage;
        xcb_flush(m_connection);
    }

    // The next drawing into a mapped window of the program, as the index of that window.
    std::optional<std::size_t> nextPaint(Clock::time_point deadline)
    {
        for (;;) {
            xcb_generic_event_t *event = xcb_poll_for_event(m_connection);
            if (!event) {
                if (xcb_connection_has_error(m_connection))
                    fail("lost the X display");
                const auto left =
                    std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
                if (left.count() <= 0)
                    return std::nullopt;
                pollfd fd{xcb_get_file_descriptor(m_connection), POLLIN, 0};
                poll(&fd, 1, static_cast<int>(left.count()) + 1);
                continue;
            }
            const auto received = Clock::now();
            const auto painted = handle(event, received);
            free(event);
            if (painted)
                return painted;
        }
    }

    std::optional<std::size_t> handle(xcb_generic_event_t *event, Clock::time_point received)
    {
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto *created = reinterpret_cast<xcb_create_notify_event_t *>(event);
            // Tooltips and menus bypass the window manager; only windows it manages count.
            if (created->parent == m_root && !created->override_redirect)
                watch(created->window);
        } else if (type == XCB_MAP_NOTIFY) {
            const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
            if (m_damage.count(map->window) && belongsToProgram(map->window)
                && std::find(m_mapped.begin(), m_mapped.end(), map->window) == m_mapped.end())
                m_mapped.push_back(map->window);
        } else if (type == m_damageEvent) {
            const auto *notify = reinterpret_cast<xcb_damage_notify_event_t *>(event);
            const auto found = m_damage.find(notify->drawable);
            if (found != m_damage.end())
                xcb_damage_subtract(m_connection, found->second, XCB_NONE, XCB_NONE);
            xcb_flush(m_connection);
            const auto index =
                std::find(m_mapped.begin(), m_mapped.end(), notify->drawable) - m_mapped.begin();
            if (std::size_t(index) < m_mapped.size()) {
                m_lastPaint = received;
                m_lastArea = notify->area;
                return std::size_t(index);
            }
        }
        return std::nullopt; // errors (a window gone before it was watched) and other events
    }

    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = XCB_NONE;
    uint8_t m_damageEvent = 0;
    xcb_atom_t m_pidAtom = XCB_NONE;
    pid_t m_pid = 0;
    Clock::time_point m_started;
    Clock::time_point m_lastPaint;
    xcb_rectangle_t m_lastArea{};
    std::map<xcb_window_t, xcb_damage_damage_t> m_damage;
    std::vector<xcb_window_t> m_mapped;
};

void stop(pid_t pid)
{
    kill(pid, SIGTERM);
    for (int i = 0; i < 100; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

void openArticles(Probe &probe, const std::vector<Opening> &openings)
{
    using namespace std::chrono_literals;
    for (std::size_t i = 0; i < openings.size(); ++i) {
        const Opening &o = openings[i];
        const xcb_window_t menu = probe.mapped(0);
        probe.pointAt(menu, o.pageX, o.pageY);
        probe.settle(50ms);
        probe.click();
        probe.settle(100ms);
        probe.pointAt(menu, o.labelX, o.labelY);
        probe.settle(50ms);
        const auto clicked = Clock::now();
        probe.click();
        if (!probe.waitForPaint(clicked + 3s, 1))
            fail("no window was drawn after opening " + std::to_string(i + 1));
        std::printf("open_ms %.2f\n", millisecondsBetween(clicked, probe.lastPaint()));
        probe.settle(150ms);
        if (i == 0) {
            probe.moveWindow(menu, 0, 0);
            probe.moveWindow(probe.mapped(1), 0, probe.outerHeight(menu));
            probe.settle(300ms);
        }
    }
}

void watchIdle(Probe &probe, pid_t pid, int seconds)
{
    const ProcessCounters before = readCounters(pid);
    int paints = 0;
    const auto end = Clock::now() + std::chrono::seconds(seconds);
    while (probe.waitForPaint(end))
        ++paints;
    const ProcessCounters after = readCounters(pid);
    std::printf("idle_threads %d\nidle_wakeups %ld\nidle_paints %d\n", after.threads,
                after.contextSwitches - before.contextSwitches, paints);
}

pid_t g_program = 0;

// A run that cannot finish, whatever holds it up, ends with the program rather than hanging on.
[[noreturn]] void giveUp(int)
{
    if (g_program > 0)
        kill(g_program, SIGKILL);
    _exit(3);
}

} // namespace

int main(int argc, char *argv[])
{
    Options options = parseOptions(argc, argv);
    Probe probe;
    probe.start(options.program);
    g_program = probe.pid();
    signal(SIGALRM, giveUp);
    alarm(static_cast<unsigned>(60 + options.idleSeconds));
    if (!probe.waitForPaint(probe.started() + std::chrono::seconds(20), 0)) {
        stop(probe.pid());
        fail("the program drew no window (" + std::to_string(probe.watchedWindows()) + " windows created, "
             + std::to_string(probe.mappedWindows()) + " of them its own and mapped)");
    }
    const double cpuMs = readCounters(probe.pid()).cpuMs;
    std::printf("first_paint_ms %.2f\n", millisecondsBetween(probe.started(), probe.lastPaint()));
    std::printf("first_paint_cpu_ms %.2f\n", cpuMs);
    std::printf("first_paint_size %dx%d\n", probe.lastArea().width, probe.lastArea().height);
    probe.settle(std::chrono::milliseconds(options.settleMs));
    std::printf("peak_rss_kib %ld\n", readCounters(probe.pid()).peakRssKib);
    std::fflush(stdout);
    openArticles(probe, options.openings);
    if (options.idleSeconds > 0)
        watchIdle(probe, probe.pid(), options.idleSeconds);
    stop(probe.pid());
    return 0;
}
