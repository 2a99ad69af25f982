#pragma once

#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

#include "foundation/Clock.h"
#include "foundation/HTTPTransport.h"
#include "foundation/HTTPTransportError.h"

namespace orvane::testing {

// A clock the wiki tests set by hand.
class WikiTestClock final : public Clock {
public:
    explicit WikiTestClock(Instant start) : now_(start) {}
    Instant now() const override {
        std::lock_guard lock(mutex_);
        return now_;
    }
    void advance(std::chrono::seconds by) {
        std::lock_guard lock(mutex_);
        now_ += by;
    }

private:
    mutable std::mutex mutex_;
    Instant now_;
};

// Answers wiki requests from a script: a reply, or a failure to throw. With
// the script empty it answers a parse reply titled after the request count.
// `beforeReply` runs outside the transport's lock, so a test can hold a
// request open while it calls the cache.
class ScriptedWikiTransport final : public HTTPTransport {
public:
    using Step = std::variant<HTTPTransportResponse, std::exception_ptr>;

    static HTTPTransportResponse page(const std::string& title, const std::string& body) {
        return HTTPTransportResponse(R"({"parse":{"title":")" + title + R"(","text":{"*":")" + body + R"("}}})", 200,
                                     {});
    }
    static Step unreachable() { return std::make_exception_ptr(HTTPTransportError::loadingFailed("Couldn't connect")); }

    HTTPTransportResponse send(const HTTPRequest& request) override {
        std::function<void()> hook;
        std::optional<Step> step;
        {
            std::lock_guard lock(mutex_);
            requests_.push_back(request);
            hook = beforeReply;
            if (!steps_.empty()) {
                step = steps_.front();
                steps_.pop_front();
            }
        }
        if (hook) {
            hook();
        }
        if (!step) {
            return page("Page " + std::to_string(requestCount()), "<p>body</p>");
        }
        if (const auto* failure = std::get_if<std::exception_ptr>(&*step)) {
            std::rethrow_exception(*failure);
        }
        return std::get<HTTPTransportResponse>(*step);
    }

    void script(Step step) {
        std::lock_guard lock(mutex_);
        steps_.push_back(std::move(step));
    }
    std::size_t requestCount() const {
        std::lock_guard lock(mutex_);
        return requests_.size();
    }
    std::vector<HTTPRequest> requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }

    std::function<void()> beforeReply;

private:
    mutable std::mutex mutex_;
    std::deque<Step> steps_;
    std::vector<HTTPRequest> requests_;
};

}  // namespace orvane::testing
