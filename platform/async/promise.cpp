#include "async/promise.h"

#include "engine/core/log.h"

#include <fmt/format.h>

#include <exception>
#include <string>
#include <utility>

namespace async::detail {

bool PromiseBase::OwnersAlive() const {
    for (const PromiseBase* p = this; p != nullptr; p = p->awaiter_) {
        if (!p->owner_.IsNone() && engine::Object::Find(p->owner_) == nullptr) {
            return false;
        }
    }
    return true;
}

void PromiseBase::CancelChain(PromiseBase& member) {
    PromiseBase* top = &member;
    while (top->awaiter_ != nullptr) {
        top = top->awaiter_;
    }
    if (top->holder_ != nullptr) {
        top->holder_->frame_ = {};
        top->holder_->promise_ = nullptr;
    }
    // Destroying the outermost frame destroys the awaiter it is suspended in, which holds the
    // next task down, and so on to the innermost wait.
    top->self_.destroy();
}

void PromiseBase::ReportIfUnobserved() {
    if (!error_ || observed_) {
        return;
    }
    observed_ = true;
    std::string what = "unknown error";
    try {
        std::rethrow_exception(error_);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    engine::Log::Error(fmt::format("Unobserved exception in an async task: {}", what));
}

std::coroutine_handle<> PromiseBase::OnFinalSuspend() noexcept {
    done_ = true;
    if (continuation_) {
        if (!awaiter_->OwnersAlive()) {
            CancelChain(*awaiter_);  // destroys this frame too
            return std::noop_coroutine();
        }
        return continuation_;
    }
    if (holder_ == nullptr) {
        ReportIfUnobserved();
        std::coroutine_handle<> self = self_;
        self.destroy();  // nobody holds it: it frees itself
    }
    return std::noop_coroutine();
}

TaskBase::TaskBase(std::coroutine_handle<> frame, PromiseBase& promise)
    : frame_(frame), promise_(&promise) {
    promise_->holder_ = this;
}

TaskBase::TaskBase(TaskBase&& other) noexcept
    : frame_(std::exchange(other.frame_, {})), promise_(std::exchange(other.promise_, nullptr)) {
    if (promise_ != nullptr) {
        promise_->holder_ = this;
    }
}

TaskBase& TaskBase::operator=(TaskBase&& other) noexcept {
    if (this != &other) {
        Release();
        frame_ = std::exchange(other.frame_, {});
        promise_ = std::exchange(other.promise_, nullptr);
        if (promise_ != nullptr) {
            promise_->holder_ = this;
        }
    }
    return *this;
}

void TaskBase::SetOwner(const engine::Object& owner) {
    if (promise_ != nullptr) {
        promise_->SetOwner(owner.id());
    }
}

void TaskBase::Release() noexcept {
    if (!frame_) {
        return;
    }
    PromiseBase& promise = *promise_;
    promise.holder_ = nullptr;
    std::coroutine_handle<> frame = std::exchange(frame_, {});
    promise_ = nullptr;
    if (promise.done_) {
        promise.ReportIfUnobserved();
        frame.destroy();
    } else if (promise.continuation_) {
        frame.destroy();  // the awaiting frame is being destroyed: this one goes with it
    }
    // Else the task runs on by itself and frees itself when it ends.
}

}  // namespace async::detail
