// Watches an X screen as a person watches it: when does what a program
// shows change, and when does it stop changing. The comparison scripts time
// a window from its program's start (or from a key) to the moment its
// picture settles, the same way for the installer and for its peer, without
// any help from the programs watched.
//
//   screen_settle [--key KEYSYM] [--settle-ms N] [--timeout-ms N] [--save FILE]
//                 [--frames FOLDER]
//   screen_settle --watch-ms N
//
// Grabs the whole screen of $DISPLAY, then either prints "ready" and waits
// for a line on stdin (the caller starts its program, then writes the line)
// or, with --key, presses and releases the key through the XTEST extension
// (to the window with the keyboard focus). From then on it grabs the screen
// every 2 ms. It ends once the screen changed and then stayed the same for
// --settle-ms (default 1000), printing one line:
//
//   start=<ns> first=<ns> settled=<ns> changes=<n>
//
// as CLOCK_REALTIME nanoseconds: when watching began (the key sent), the
// first change seen and the last one. With --watch-ms it only counts the
// changes of the screen during that time, for a screen that should be still
// or move at a known pace, and prints "changes=<n> most_in_a_second=<m>". With --save the settled screen is
// written as a binary PPM picture; with --frames every changed screen is
// written there as <ms since start>.ppm, to see what happened when. Exit
// code 1 when nothing changed or the
// screen never settled within --timeout-ms (default 60000).

#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iostream>
#include <string>
#include <sys/uio.h>
#include <vector>

namespace {

int64_t nowNs()
{
    timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    return int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}

void sleepMs(int ms)
{
    timespec pause {0, long(ms) * 1000000L};
    while (nanosleep(&pause, &pause) != 0 && errno == EINTR) {
    }
}

struct screen_t {
    xcb_connection_t* connection = nullptr;
    xcb_screen_t* screen = nullptr;
};

bool grab(const screen_t& x, std::vector<uint8_t>& pixels)
{
    xcb_get_image_cookie_t cookie = xcb_get_image(x.connection, XCB_IMAGE_FORMAT_Z_PIXMAP, x.screen->root, 0, 0,
                                                  x.screen->width_in_pixels, x.screen->height_in_pixels, ~0u);
    xcb_get_image_reply_t* reply = xcb_get_image_reply(x.connection, cookie, nullptr);
    if (!reply)
        return false;
    const uint8_t* data = xcb_get_image_data(reply);
    pixels.assign(data, data + xcb_get_image_data_length(reply));
    free(reply);
    return true;
}

// The keycode that gives the keysym without modifiers; 0 when none does.
xcb_keycode_t keycodeOf(const screen_t& x, uint32_t keysym)
{
    const xcb_setup_t* setup = xcb_get_setup(x.connection);
    const uint8_t first = setup->min_keycode;
    const uint8_t count = uint8_t(setup->max_keycode - setup->min_keycode + 1);
    xcb_get_keyboard_mapping_reply_t* mapping = xcb_get_keyboard_mapping_reply(
        x.connection, xcb_get_keyboard_mapping(x.connection, first, count), nullptr);
    if (!mapping)
        return 0;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(mapping);
    const int perCode = mapping->keysyms_per_keycode;
    xcb_keycode_t found = 0;
    for (int code = 0; code < count && !found; ++code) {
        if (perCode > 0 && syms[code * perCode] == keysym)
            found = xcb_keycode_t(first + code);
    }
    free(mapping);
    return found;
}

xcb_extension_t g_xtest = {"XTEST", 0};

// XTEST FakeInput, the request that xdotool sends too.
void fakeKey(const screen_t& x, uint8_t type, xcb_keycode_t keycode)
{
    struct {
        uint8_t major;
        uint8_t minor;
        uint16_t length;
        uint8_t type;
        uint8_t detail;
        uint16_t pad0;
        uint32_t time;
        uint32_t root;
        uint32_t pad1[2];
        int16_t rootX;
        int16_t rootY;
        uint32_t pad2;
        uint16_t pad3;
        uint8_t pad4;
        uint8_t device;
    } request {};
    static_assert(sizeof(request) == 36, "the FakeInput request is 36 bytes");
    request.type = type;
    request.detail = keycode;
    request.root = x.screen->root;
    request.device = 0;
    iovec parts[4] {};
    parts[2].iov_base = &request;
    parts[2].iov_len = sizeof(request);
    xcb_protocol_request_t info {};
    info.count = 2;
    info.ext = &g_xtest;
    info.opcode = 2; // FakeInput
    info.isvoid = 1;
    xcb_send_request(x.connection, 0, parts + 2, &info);
}

uint32_t keysymOf(const std::string& name)
{
    if (name == "Return")
        return 0xff0d;
    if (name == "Escape")
        return 0xff1b;
    if (name == "Tab")
        return 0xff09;
    if (name == "space")
        return 0x20;
    if (name.size() == 1)
        return uint32_t(uint8_t(name[0]));
    return 0;
}

bool savePpm(const std::string& path, const screen_t& x, const std::vector<uint8_t>& pixels)
{
    const int width = x.screen->width_in_pixels;
    const int height = x.screen->height_in_pixels;
    if (pixels.size() < size_t(width) * size_t(height) * 4)
        return false;
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    std::fprintf(file, "P6\n%d %d\n255\n", width, height);
    std::vector<uint8_t> row(size_t(width) * 3);
    for (int y = 0; y < height; ++y) {
        const uint8_t* in = pixels.data() + size_t(y) * size_t(width) * 4;
        for (int i = 0; i < width; ++i) {
            row[size_t(i) * 3] = in[i * 4 + 2];
            row[size_t(i) * 3 + 1] = in[i * 4 + 1];
            row[size_t(i) * 3 + 2] = in[i * 4];
        }
        std::fwrite(row.data(), 1, row.size(), file);
    }
    return std::fclose(file) == 0;
}

} // namespace

int main(int argc, char** argv)
{
    std::string key;
    std::string save;
    std::string frames;
    int settleMs = 1000;
    int watchMs = 0;
    int timeoutMs = 60000;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--key")
            key = argv[i + 1];
        else if (option == "--save")
            save = argv[i + 1];
        else if (option == "--frames")
            frames = argv[i + 1];
        else if (option == "--settle-ms")
            settleMs = std::atoi(argv[i + 1]);
        else if (option == "--timeout-ms")
            timeoutMs = std::atoi(argv[i + 1]);
        else if (option == "--watch-ms")
            watchMs = std::atoi(argv[i + 1]);
        else {
            std::cerr << "screen_settle: unknown option " << option << "\n";
            return 2;
        }
    }

    screen_t x;
    int screenNumber = 0;
    x.connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(x.connection)) {
        std::cerr << "screen_settle: no X display\n";
        return 2;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(x.connection));
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        xcb_screen_next(&screens);
    x.screen = screens.data;

    std::vector<uint8_t> last;
    std::vector<uint8_t> current;
    if (!grab(x, last)) {
        std::cerr << "screen_settle: the screen cannot be read\n";
        return 2;
    }

    if (watchMs > 0) {
        std::vector<int64_t> times;
        const int64_t begin = nowNs();
        while (nowNs() - begin < int64_t(watchMs) * 1000000) {
            sleepMs(2);
            if (!grab(x, current)) {
                std::cerr << "screen_settle: the screen cannot be read\n";
                return 2;
            }
            if (current != last) {
                times.push_back(nowNs());
                last.swap(current);
            }
        }
        size_t most = 0;
        for (size_t i = 0, j = 0; i < times.size(); ++i) {
            while (times[i] - times[j] >= 1000000000)
                ++j;
            most = std::max(most, i - j + 1);
        }
        std::cout << "changes=" << times.size() << " most_in_a_second=" << most << std::endl;
        xcb_disconnect(x.connection);
        return 0;
    }

    int64_t start = 0;
    if (!key.empty()) {
        const xcb_query_extension_reply_t* xtest = xcb_get_extension_data(x.connection, &g_xtest);
        const xcb_keycode_t code = keycodeOf(x, keysymOf(key));
        if (!xtest || !xtest->present || !code) {
            std::cerr << "screen_settle: cannot send " << key << " (XTEST or keycode missing)\n";
            return 2;
        }
        start = nowNs();
        fakeKey(x, XCB_KEY_PRESS, code);
        fakeKey(x, XCB_KEY_RELEASE, code);
        // A round trip: the server has taken both events.
        free(xcb_get_input_focus_reply(x.connection, xcb_get_input_focus(x.connection), nullptr));
    } else {
        std::cout << "ready" << std::endl;
        std::string line;
        std::getline(std::cin, line);
        start = nowNs();
    }

    int64_t first = 0;
    int64_t changed = 0;
    int changes = 0;
    while (true) {
        sleepMs(2);
        if (!grab(x, current)) {
            std::cerr << "screen_settle: the screen cannot be read\n";
            return 2;
        }
        const int64_t now = nowNs();
        if (current != last) {
            if (!first)
                first = now;
            changed = now;
            ++changes;
            last.swap(current);
            if (!frames.empty())
                savePpm(frames + "/" + std::to_string((now - start) / 1000000) + ".ppm", x, last);
        } else if (changed && now - changed >= int64_t(settleMs) * 1000000) {
            break;
        }
        if (now - start > int64_t(timeoutMs) * 1000000) {
            std::cerr << "screen_settle: " << (changed ? "the screen did not settle" : "nothing changed")
                      << " within " << timeoutMs << " ms\n";
            return 1;
        }
    }
    if (!save.empty() && !savePpm(save, x, last))
        std::cerr << "screen_settle: cannot write " << save << "\n";
    std::cout << "start=" << start << " first=" << first << " settled=" << changed << " changes=" << changes
              << std::endl;
    xcb_disconnect(x.connection);
    return 0;
}
