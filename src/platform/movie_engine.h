#pragma once

#include <memory>

class MovieSandbox;
class QQmlEngine;

// The one QML engine all movies of the process run in: one type loader, one
// garbage-collected heap and one compiled copy of what several movies share,
// instead of an engine per player. Made in the main thread with the first
// movie player, gone with the last.
//
// Movies cannot leave marks on it for each other: each load runs in a QML
// context of its own, the global object takes no new names, and the built-in
// objects (Object, Array, Math, …) and their prototypes take no new members.
class MovieEngine
{
public:
    static std::shared_ptr<MovieEngine> shared();
    ~MovieEngine();
    MovieEngine(const MovieEngine &) = delete;
    MovieEngine &operator=(const MovieEngine &) = delete;

    QQmlEngine *engine() const { return m_engine.get(); }
    MovieSandbox &sandbox() const { return *m_sandbox; }

    // After a movie went: the compiled files and library scripts are
    // dropped, so that the next load reads its files afresh and starts its
    // `.pragma library` scripts anew. Movies still playing keep what they
    // hold.
    void forgetCompiledFiles();

private:
    MovieEngine();

    // The engine uses the sandbox to its end: made first, gone last.
    std::unique_ptr<MovieSandbox> m_sandbox;
    std::unique_ptr<QQmlEngine> m_engine;
};
