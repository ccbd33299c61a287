#pragma once

#include <memory>

#include "platform/PlatformScreens.h"
#include "platform/ServiceLine.h"

namespace zt {

// What the local services of one run share.
struct LocalContext {
    PlatformSettings Settings;
    std::string DataFolder;
    std::shared_ptr<IPlatformScreens> Screens;
    std::vector<ServiceLine*> Lines;
};

class LocalService {
protected:
    LocalService(LocalContext& context, std::string name) : _context(context), _line(std::move(name)) {
        context.Lines.push_back(&_line);
    }
    LocalService(const LocalService&) = delete;

    // Opens a sheet, and hands over its answer in a later frame rather than from inside the player's tap.
    void Ask(const Sheet& sheet, Reply<bool> confirmed) { _context.Screens->Ask(sheet, Deferred(confirmed)); }

    template <class T>
    Reply<T> Deferred(Reply<T> reply) {
        return WhileAlive(&_line, Reply<T>([this, reply](const T& answer) { _line.Later([=] { reply(answer); }); }));
    }

    // An action that tells a request's owner that the service refused it.
    ServiceLine::Action Refuse(const Object* owner, ErrorReply failed) const {
        return std::bind_front(WhileAlive(owner, failed), _line.Refusal());
    }

    // For calls that answer at once.
    void ThrowIfRefused() const;
    // Writes out the preference store. If the disk refuses, what was set still holds for this run.
    void Remember() const;

    LocalContext& _context;
    ServiceLine _line;
};

} // namespace zt
