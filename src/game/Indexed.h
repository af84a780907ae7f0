/*
 * A fixed-size array whose index runs from First to Last instead of from zero. Each subscript is
 * shifted by First and checked with assert, which is active only when NDEBUG is not defined.
 */
#pragma once

#include <array>
#include <cassert>
#include <initializer_list>

namespace kebda {

// A fixed array indexed First..Last: the game's tables count players, slots and piles from 1.
template <typename T, int First, int Last>
class Indexed {
    static_assert(Last >= First);

public:
    static constexpr int first = First;
    static constexpr int last = Last;
    static constexpr int size = Last - First + 1;

    constexpr Indexed() = default;
    // Values fill the array from index First on. Any left out stay value-initialised by items_{},
    // as in a list shorter than size.
    constexpr Indexed(std::initializer_list<T> values)
    {
        assert(values.size() <= static_cast<std::size_t>(size));
        int i = 0;
        for (const T& v : values)
            items_[i++] = v;
    }

    constexpr T& operator[](int i)
    {
        assert(i >= First && i <= Last);
        // Index i is stored at i − First, so for Indexed<int, 1, 8> slot 1 is items_[0] and slot 8
        // is items_[7].
        return items_[i - First];
    }
    constexpr const T& operator[](int i) const
    {
        assert(i >= First && i <= Last);
        return items_[i - First];
    }

    constexpr void fill(const T& value) { items_.fill(value); }
    // Iteration goes in index order First..Last, so range-for loops visit seats 1 to 4 in turn.
    constexpr auto begin() { return items_.begin(); }
    constexpr auto end() { return items_.end(); }
    constexpr auto begin() const { return items_.begin(); }
    constexpr auto end() const { return items_.end(); }

    // Compares items_ element by element, and GameState's defaulted equality builds on this.
    constexpr bool operator==(const Indexed&) const = default;

private:
    std::array<T, size> items_{};
};

} // namespace kebda
