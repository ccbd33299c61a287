#include "engine/render/GlProbe.h"

#include <cerrno>
#include <csignal>

#include <SDL.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/Error.h"

namespace zt {
namespace {

// Starting a software GL takes a fraction of this, even on a busy machine.
constexpr int ANSWER_WITHIN_MS = 10'000;
constexpr unsigned GL_RENDERER = 0x1F01;

// Runs in the child: a hidden window with a GL context, whose renderer string goes down the pipe.
[[noreturn]] void Answer(int pipe) {
    std::string name;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
        SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
        using GetString = const unsigned char* (*)(unsigned);
        auto getString = reinterpret_cast<GetString>(context ? SDL_GL_GetProcAddress("glGetString") : nullptr);
        const unsigned char* renderer = getString ? getString(GL_RENDERER) : nullptr;
        if (renderer) name = reinterpret_cast<const char*>(renderer);
    }
    for (size_t written = 0; written < name.size();) {
        ssize_t count = write(pipe, name.data() + written, name.size() - written);
        if (count <= 0) break;
        written += static_cast<size_t>(count);
    }
    // Nothing of the parent's may run here: no exit handlers, no destructors.
    _exit(0);
}

} // namespace

std::string AskGlRenderer() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) throw Error(ErrorKind::InvalidOperation, "GL is asked after the video started");
    int ends[2];
    if (pipe(ends) != 0) return {};
    pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        Answer(ends[1]);
    }
    close(ends[1]);
    std::string name;
    bool whole = false;
    if (child > 0) {
        pollfd reading{.fd = ends[0], .events = POLLIN};
        char buffer[256];
        while (!whole) {
            int ready = poll(&reading, 1, ANSWER_WITHIN_MS);
            if (ready < 0 && errno == EINTR) continue;
            if (ready <= 0) break;
            ssize_t count = read(ends[0], buffer, sizeof buffer);
            if (count < 0 && errno == EINTR) continue;
            if (count < 0) break;
            whole = count == 0;
            name.append(buffer, static_cast<size_t>(count));
        }
        // A child that hangs gives no answer, and the window then goes without GL.
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    close(ends[0]);
    return whole ? name : std::string();
}

} // namespace zt
