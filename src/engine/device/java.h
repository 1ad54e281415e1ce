#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class JavaObject;
using JavaRef = std::shared_ptr<JavaObject>;
/// An argument or a result. A method that returns nothing gives the first alternative.
using JavaValue = std::variant<std::monostate, bool, std::string, JavaRef>;
using JavaArguments = std::span<const JavaValue>;

/// An object, or a class with its static methods, on either side of the bridge. Any thread may call it.
class JavaObject {
public:
    virtual ~JavaObject() = default;

    /// `sdk->Call<bool>("isSupport", "exit")`. Throws for an unknown method or a result of another type.
    template <class Result = void, class... Arguments>
    Result Call(std::string_view method, Arguments&&... arguments) {
        const std::array<JavaValue, sizeof...(Arguments)> values{JavaValue(std::forward<Arguments>(arguments))...};
        [[maybe_unused]] JavaValue result = Invoke(method, values);
        if constexpr (!std::is_void_v<Result>) return std::get<Result>(std::move(result));
    }

    /// The full name of its class, or of the interface that it implements.
    virtual const std::string& ClassName() const = 0;
    virtual JavaValue Invoke(std::string_view method, JavaArguments arguments) = 0;
};

/// A Java object whose methods are written in C++. This is how a listener is handed to Java:
///
///     auto listener = std::make_shared<JavaProxy>("com.example.IListener");
///     listener->On("onDone", [](JavaArguments arguments) { Use(std::get<std::string>(arguments[0])); });
class JavaProxy : public JavaObject {
public:
    explicit JavaProxy(std::string className) : className(std::move(className)) {}

    /// `body` takes the arguments and returns a value or nothing. Add every method before handing the object over.
    template <class Body>
    void On(std::string method, Body body) {
        methods[std::move(method)] = [body = std::move(body)](JavaArguments arguments) -> JavaValue {
            if constexpr (std::is_void_v<decltype(body(arguments))>) {
                body(arguments);
                return {};
            } else {
                return body(arguments);
            }
        };
    }

    const std::string& ClassName() const override { return className; }
    JavaValue Invoke(std::string_view method, JavaArguments arguments) override;

private:
    std::string className;
    std::map<std::string, std::function<JavaValue(JavaArguments)>, std::less<>> methods;
};

/// The way to the Java libraries that the app carries. They call listeners on threads of their own, and no longer
/// once the engine has begun to quit.
class JavaBridge {
public:
    virtual ~JavaBridge() = default;

    /// Throws for a class that the app does not carry.
    virtual JavaRef FindClass(std::string_view name) = 0;
    virtual JavaRef CurrentActivity() = 0;
};

}  // namespace engine
