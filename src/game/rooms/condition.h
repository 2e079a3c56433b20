// Conditions that are tested afresh whenever they are asked. A room says once under what condition each
// picture shows and each hotspot works; after that its handlers only change flags and toggles.
#pragma once

#include <functional>
#include <memory>

namespace tesk {

class Condition {
public:
    explicit Condition(std::function<bool()> test);
    // One that stays as it is given.
    static Condition constant(bool value);

    explicit operator bool() const { return (*test_)(); }
    // Frozen at its present value.
    Condition asNow() const { return constant(bool(*this)); }

    Condition operator!() const;
    Condition operator&&(const Condition& other) const;
    Condition operator||(const Condition& other) const;

private:
    std::shared_ptr<const std::function<bool()>> test_;
};

inline const Condition always = Condition::constant(true);

// A yes or no that lasts for one visit, such as whether a drawer is out. Copies share the value.
class Toggle : public Condition {
public:
    explicit Toggle(bool on = false) : Toggle(std::make_shared<bool>(on)) {}

    void set(bool on = true) const { *on_ = on; }
    void clear() const { set(false); }
    void flip() const { set(!*on_); }

private:
    explicit Toggle(std::shared_ptr<bool> on);
    std::shared_ptr<bool> on_;
};

} // namespace tesk
