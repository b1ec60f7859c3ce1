#include "platform/movie_engine.h"

#include "platform/movie_sandbox.h"
#include "platform/shared_while_held.h"

#include <QJSValue>
#include <QQmlEngine>

namespace {

// The language's own objects; Qt's own globals are left as Qt made them.
constexpr const char *kBuiltIns[] = {
    "Object", "Function", "Array", "String", "Number", "Boolean", "Symbol", "BigInt", "Date", "RegExp",
    "Error", "EvalError", "RangeError", "ReferenceError", "SyntaxError", "TypeError", "URIError",
    "Map", "Set", "WeakMap", "WeakSet", "Promise", "Proxy", "Reflect", "Math", "JSON", "ArrayBuffer",
    "SharedArrayBuffer", "DataView", "Int8Array", "Uint8Array", "Uint8ClampedArray", "Int16Array",
    "Uint16Array", "Int32Array", "Uint32Array", "Float32Array", "Float64Array", "Atomics", "console",
};

// QML already refuses new global names and keeps the built-ins' own members
// read-only; what is left is adding members, which would reach every movie.
void closeBuiltIns(QQmlEngine &engine)
{
    const QJSValue global = engine.globalObject();
    QJSValue preventExtensions = global.property(QStringLiteral("Object")).property(QStringLiteral("preventExtensions"));
    for (const char *name : kBuiltIns) {
        const QJSValue value = global.property(QString::fromLatin1(name));
        if (!value.isObject())
            continue;
        preventExtensions.call({value});
        const QJSValue prototype = value.property(QStringLiteral("prototype"));
        if (prototype.isObject())
            preventExtensions.call({prototype});
    }
}

} // namespace

std::shared_ptr<MovieEngine> MovieEngine::shared()
{
    // Movie players live in the main thread only.
    static std::weak_ptr<MovieEngine> current;
    return sharedWhileHeld(current, [] { return std::shared_ptr<MovieEngine>(new MovieEngine); });
}

MovieEngine::MovieEngine()
    : m_sandbox(std::make_unique<MovieSandbox>())
    , m_engine(std::make_unique<QQmlEngine>())
{
    // Set before the engine loads anything: it takes both at its first load.
    m_engine->setNetworkAccessManagerFactory(m_sandbox.get());
    m_engine->addUrlInterceptor(m_sandbox.get());
    closeBuiltIns(*m_engine);
}

MovieEngine::~MovieEngine() = default;

void MovieEngine::forgetCompiledFiles()
{
    m_engine->clearComponentCache();
}
