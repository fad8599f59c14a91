// The values and group codes of one record: a vector-like array that holds up
// to N entries inside itself and goes to the heap only beyond. Lines,
// circles, arcs, points and texts (most of a drawing) then cost no allocation
// of their own for their arrays, and a drawing of a million elements no two
// million small blocks.
//
// It reads and writes as std::vector does (size, [], data, iterators, assign,
// push_back, insert, resize, comparison with a vector), turns into a
// std::span of its elements and, where a caller wants a vector, into a copy
// of one.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <memory>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <vector>

// One union holds either the entries themselves or a pointer to a heap block, and capacity_ alone
// tells which: N means inside, more than N means on the heap. Every method that changes the
// storage must keep that rule. The array owns its heap block. Because inline entries lie in the
// object itself, moving or swapping an array does not carry pointers and iterators along as it
// does with a std::vector.
template <typename T, std::size_t N>
class RecordArray {
    static_assert(std::is_trivially_copyable_v<T>, "the entries are copied as bytes");
    static_assert(N > 0 && N <= 64, "a handful of entries inside the array");

public:
    using value_type = T;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = T&;
    using const_reference = const T&;
    using pointer = T*;
    using const_pointer = const T*;
    using iterator = T*;
    using const_iterator = const T*;
    using reverse_iterator = std::reverse_iterator<iterator>;
    using const_reverse_iterator = std::reverse_iterator<const_iterator>;

    // The union is left unset; size_ 0 and capacity_ N already make a valid empty inline array.
    RecordArray() noexcept {}
    RecordArray(std::initializer_list<T> values) { assign(values.begin(), values.end()); }
    explicit RecordArray(const std::vector<T>& values) { assign(values.begin(), values.end()); }
    // Integral arguments are kept out, so that RecordArray(3, 7) means three entries of 7 and is
    // not taken for a pair of iterators.
    template <typename InputIt, typename = std::enable_if_t<!std::is_integral_v<InputIt>>>
    RecordArray(InputIt first, InputIt last)
    {
        assign(first, last);
    }
    explicit RecordArray(size_type count, const T& value = T()) { assign(count, value); }
    RecordArray(const RecordArray& other) { assign(other.begin(), other.end()); }
    RecordArray(RecordArray&& other) noexcept { Steal(other); }
    ~RecordArray() { Release(); }

    RecordArray& operator=(const RecordArray& other)
    {
        if (this != &other) assign(other.begin(), other.end());
        return *this;
    }
    RecordArray& operator=(RecordArray&& other) noexcept
    {
        if (this != &other) {
            // The own block must go before Steal overwrites the pointer to it. The self check
            // above matters as well: releasing first would leave nothing to steal.
            Release();
            Steal(other);
        }
        return *this;
    }
    RecordArray& operator=(std::initializer_list<T> values)
    {
        assign(values.begin(), values.end());
        return *this;
    }
    RecordArray& operator=(const std::vector<T>& values)
    {
        assign(values.begin(), values.end());
        return *this;
    }

    // A copy as a vector, for callers that keep or pass one.
    operator std::vector<T>() const { return std::vector<T>(begin(), end()); }

    size_type size() const noexcept { return size_; }
    bool empty() const noexcept { return size_ == 0; }
    size_type capacity() const noexcept { return capacity_; }
    // Sizes and capacities are stored in 32 bits, and reserve refuses more than this.
    static constexpr size_type max_size() noexcept { return std::numeric_limits<std::uint32_t>::max(); }
    // Entries held without an allocation.
    static constexpr size_type inline_capacity() noexcept { return N; }

    // Chosen anew at each call, so a pointer taken before a reserve must not be used after it.
    T* data() noexcept { return OnHeap() ? heap_ : inline_; }
    const T* data() const noexcept { return OnHeap() ? heap_ : inline_; }
    iterator begin() noexcept { return data(); }
    iterator end() noexcept { return data() + size_; }
    const_iterator begin() const noexcept { return data(); }
    const_iterator end() const noexcept { return data() + size_; }
    reverse_iterator rbegin() noexcept { return reverse_iterator(end()); }
    reverse_iterator rend() noexcept { return reverse_iterator(begin()); }
    const_reverse_iterator rbegin() const noexcept { return const_reverse_iterator(end()); }
    const_reverse_iterator rend() const noexcept { return const_reverse_iterator(begin()); }

    T& operator[](size_type i) noexcept { return data()[i]; }
    const T& operator[](size_type i) const noexcept { return data()[i]; }
    T& at(size_type i)
    {
        if (i >= size_) throw std::out_of_range("RecordArray::at");
        return data()[i];
    }
    const T& at(size_type i) const
    {
        if (i >= size_) throw std::out_of_range("RecordArray::at");
        return data()[i];
    }
    T& front() noexcept { return data()[0]; }
    const T& front() const noexcept { return data()[0]; }
    // Needs at least one entry, since size_ - 1 wraps round at size 0.
    T& back() noexcept { return data()[size_ - 1]; }
    const T& back() const noexcept { return data()[size_ - 1]; }

    template <typename InputIt, typename = std::enable_if_t<!std::is_integral_v<InputIt>>>
    void assign(InputIt first, InputIt last)
    {
        // Iterators that can be walked twice are counted first, so the storage is sized once.
        // Single-pass ones are appended entry by entry after the array is cleared, so they must
        // not read from this array.
        if constexpr (std::is_base_of_v<std::forward_iterator_tag,
                                        typename std::iterator_traits<InputIt>::iterator_category>) {
            const auto count = static_cast<size_type>(std::distance(first, last));
            // The source may lie in this array: copy it out before reusing the storage.
            if (count > capacity_ || Overlaps(first, count)) {
                // The new array is filled while the old storage is still intact, then moved in.
                // With a count of at most N it stays inline, so this path can also bring a heap
                // array back inside.
                RecordArray fresh;
                fresh.reserve(count);
                std::copy(first, last, fresh.data());
                fresh.size_ = static_cast<std::uint32_t>(count);
                *this = std::move(fresh);
                return;
            }
            std::copy(first, last, data());
            size_ = static_cast<std::uint32_t>(count);
        } else {
            clear();
            for (; first != last; ++first) push_back(*first);
        }
    }
    void assign(size_type count, const T& value)
    {
        // The value may be an entry of this array, which reserve could free or the fill overwrite.
        const T copy = value;
        clear();
        reserve(count);
        std::fill_n(data(), count, copy);
        size_ = static_cast<std::uint32_t>(count);
    }
    void assign(std::initializer_list<T> values) { assign(values.begin(), values.end()); }

    // Allocates exactly `count` entries and never shrinks. Past the first check the count is above
    // N, so the result is on the heap. If the allocation throws, the array is unchanged.
    void reserve(size_type count)
    {
        if (count <= capacity_) return;
        if (count > max_size()) throw std::length_error("RecordArray::reserve");
        T* fresh = static_cast<T*>(::operator new(count * sizeof(T)));
        // The entries are copied out before Release frees the old block, and before heap_ is
        // written, since that pointer shares its bytes with the first inline entries.
        if (size_ > 0) std::memcpy(fresh, data(), size_ * sizeof(T));
        Release();
        heap_ = fresh;
        capacity_ = static_cast<std::uint32_t>(count);
    }
    void shrink_to_fit() {}
    // Keeps the capacity, so a heap block is reused by the next fill.
    void clear() noexcept { size_ = 0; }

    void push_back(const T& value)
    {
        const T copy = value;  // `value` may be an entry of this array
        // With N = 4 the fifth push reserves Grown(5) = 10 entries, and the eleventh reserves 22.
        if (size_ == capacity_) reserve(Grown(size_ + 1));
        data()[size_++] = copy;
    }
    template <typename... Args>
    T& emplace_back(Args&&... args)
    {
        push_back(T(std::forward<Args>(args)...));
        return back();
    }
    void pop_back() noexcept { --size_; }

    // Shrinking only lowers the size; the storage stays. Growing reserves exactly `count`, without
    // the doubling of push_back.
    void resize(size_type count, const T& value = T())
    {
        const T copy = value;
        if (count > size_) {
            reserve(count);
            std::fill(data() + size_, data() + count, copy);
        }
        size_ = static_cast<std::uint32_t>(count);
    }

    iterator insert(const_iterator pos, const T& value) { return insert(pos, size_type(1), value); }
    iterator insert(const_iterator pos, size_type count, const T& value)
    {
        const T copy = value;
        // Kept as an index because OpenGap may move the entries to a new block, after which `pos`
        // points nowhere valid.
        const size_type at = Offset(pos);
        OpenGap(at, count);
        std::fill_n(data() + at, count, copy);
        return data() + at;
    }
    template <typename InputIt, typename = std::enable_if_t<!std::is_integral_v<InputIt>>>
    iterator insert(const_iterator pos, InputIt first, InputIt last)
    {
        const size_type at = Offset(pos);
        // Copied out first: the source may be this array.
        const std::vector<T> values(first, last);
        OpenGap(at, values.size());
        std::copy(values.begin(), values.end(), data() + at);
        return data() + at;
    }
    iterator insert(const_iterator pos, std::initializer_list<T> values)
    {
        return insert(pos, values.begin(), values.end());
    }

    iterator erase(const_iterator pos) { return erase(pos, pos + 1); }
    // Closes the gap by sliding the tail down: erasing entries 1 and 2 of 6 moves three entries
    // from index 3 to index 1 and leaves a size of 4. The range must lie within the array; the
    // capacity does not change.
    iterator erase(const_iterator first, const_iterator last)
    {
        const size_type at = Offset(first);
        const size_type count = static_cast<size_type>(last - first);
        std::memmove(data() + at, data() + at + count, (size_ - at - count) * sizeof(T));
        size_ = static_cast<std::uint32_t>(size_ - count);
        return data() + at;
    }

    // Three moves: heap blocks change hands by pointer, inline entries are copied.
    void swap(RecordArray& other) noexcept
    {
        RecordArray held(std::move(other));
        other = std::move(*this);
        *this = std::move(held);
    }

    friend bool operator==(const RecordArray& a, const RecordArray& b)
    {
        // Given both ends of both ranges, std::equal also compares the lengths; the capacity plays
        // no part.
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }
    friend bool operator==(const RecordArray& a, const std::vector<T>& b)
    {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    // Holds because capacity_ starts at N, and reserve sets it only to larger counts.
    bool OnHeap() const noexcept { return capacity_ > N; }
    size_type Offset(const_iterator pos) const noexcept { return static_cast<size_type>(pos - begin()); }
    static size_type Grown(size_type needed) { return 2 * needed; }

    // Tells whether a source starts within this array's storage, the unused capacity included.
    // Iterators that are not contiguous give no address to compare, so they count as overlapping,
    // at the price of one extra copy.
    template <typename It>
    bool Overlaps(It first, size_type count) const
    {
        if constexpr (std::contiguous_iterator<It>) {
            if (count == 0) return false;
            const auto* p = static_cast<const void*>(std::to_address(first));
            const void* lo = data();
            const void* hi = data() + capacity_;
            // std::less orders pointers into unrelated blocks consistently, which a plain < does
            // not promise.
            return !std::less<>()(p, lo) && std::less<>()(p, hi);
        } else {
            return true;
        }
    }

    // Makes room for `count` entries at index `at`: with size 5, at 2 and count 3, entries 2 to 4
    // move to 5 to 7 and the size becomes 8. The gap holds old bytes until the caller fills it.
    // memmove is needed because the two ranges may overlap.
    void OpenGap(size_type at, size_type count)
    {
        if (size_ + count > capacity_) reserve(Grown(size_ + count));
        std::memmove(data() + at + count, data() + at, (size_ - at) * sizeof(T));
        size_ = static_cast<std::uint32_t>(size_ + count);
    }

    // Frees the block but leaves size_ alone, so a caller that goes on using the array must set
    // the storage and size again, as reserve and Steal do between them. Entries need no destructor
    // calls, being trivially copyable.
    void Release() noexcept
    {
        if (OnHeap()) ::operator delete(heap_);
        capacity_ = N;
    }

    // Expects this array to own no heap block, as when just constructed or released; one still
    // held would leak. The other array ends empty and inline, so that only one of the two deletes
    // the block.
    void Steal(RecordArray& other) noexcept
    {
        if (other.OnHeap()) {
            heap_ = other.heap_;
        } else {
            std::memcpy(inline_, other.inline_, other.size_ * sizeof(T));
        }
        size_ = other.size_;
        capacity_ = other.capacity_;
        other.size_ = 0;
        other.capacity_ = N;
    }

    // No flag marks the member in use; read either one only after asking OnHeap.
    union {
        T inline_[N];
        T* heap_;
    };
    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = N;
};
