#pragma once

#include <array>
#include <cstdint>
#include <limits>

namespace kebda {

// The 64-bit Mersenne Twister (the same numbers as std::mt19937_64), but seeding and each
// round of the state are worked out only as far as the draws reach. A deal draws 31 numbers
// from a freshly seeded engine; the standard engine prepares all 312 words twice for that.
class LazyTwister {
public:
    using result_type = std::uint64_t;
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return std::numeric_limits<result_type>::max(); }

    explicit LazyTwister(result_type seed)
    {
        x_[0] = seed;
        seeded_ = 1;
    }

    result_type operator()()
    {
        if (index_ == N) {
            // A second round: finish the first one, then start over.
            SeedUpTo(N);
            while (generated_ < N)
                Twist(generated_++);
            generated_ = 0;
            index_ = 0;
        }
        if (index_ == generated_) {
            if (generated_ < N - M)
                SeedUpTo(generated_ + M + 1);  // needs the old words i, i+1 and i+M
            else
                SeedUpTo(N);
            Twist(generated_++);
        }
        return Temper(x_[index_++]);
    }

private:
    static constexpr int N = 312;
    static constexpr int M = 156;
    static constexpr result_type UpperMask = ~result_type{0} << 31;
    static constexpr result_type LowerMask = ~UpperMask;

    void SeedUpTo(int count)
    {
        // Each word comes from the one before: kept in a register, so that the chain of
        // ~190 words a deal needs waits on the multiplications, not on memory.
        result_type word = x_[seeded_ - 1];
        for (; seeded_ < count; ++seeded_) {
            word = 6364136223846793005ULL * (word ^ (word >> 62)) + static_cast<result_type>(seeded_);
            x_[seeded_] = word;
        }
    }

    void Twist(int i)
    {
        const int following = i + 1 < N ? i + 1 : 0;
        const int ahead = i + M < N ? i + M : i + M - N;
        const result_type y = (x_[i] & UpperMask) | (x_[following] & LowerMask);
        x_[i] = x_[ahead] ^ (y >> 1) ^ (-(y & 1) & 0xB5026F5AA96619E9ULL);  // no branch on a random bit
    }

    static result_type Temper(result_type z)
    {
        z ^= (z >> 29) & 0x5555555555555555ULL;
        z ^= (z << 17) & 0x71D67FFFEDA60000ULL;
        z ^= (z << 37) & 0xFFF7EEE000000000ULL;
        z ^= z >> 43;
        return z;
    }

    std::array<result_type, N> x_;
    int seeded_ = 0;     // words of the seeded state written so far
    int generated_ = 0;  // words of the current round twisted so far
    int index_ = 0;      // next word to hand out
};

} // namespace kebda
