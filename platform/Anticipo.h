// Work made ahead on the application's thread pool, whose result the window thread takes when it
// first needs it: taken before the work is done, it waits for it, so the work is never made twice
// and nothing half made is ever seen. The pool waits for its work when the application ends.
#pragma once

#include <QThreadPool>

#include <chrono>
#include <future>
#include <memory>
#include <utility>

template <typename T> class Anticipo
{
public:
    // Starts `lavoro` on the pool; its result replaces one not taken yet.
    template <typename F> void Avvia(F lavoro)
    {
        auto compito = std::make_shared<std::packaged_task<T()>>(std::move(lavoro));
        futuro_ = compito->get_future();
        QThreadPool::globalInstance()->start([compito] { (*compito)(); });
    }

    // Started and not taken yet.
    bool InCorso() const { return futuro_.valid(); }
    // Started, not taken yet, and done.
    bool Fatto() const
    {
        return futuro_.valid() && futuro_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }

    // The result, waiting for it if need be (a failure of the work is thrown here); afterwards
    // nothing is in course.
    T Prendi() { return futuro_.get(); }

    // Forgets the work: it runs on to its end and its result is dropped.
    void Lascia() { futuro_ = {}; }

private:
    std::future<T> futuro_;
};
