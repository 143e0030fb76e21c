#!/bin/sh
# make-streams.sh DIR: the decoder benchmark's streams, made with the ffmpeg command line into
# DIR (a build directory: they are not committed). A 1080p and a 360p stream per codec, camera
# style (no B-pictures, a key picture every 50), from lavfi's testsrc2 with a little sensor
# noise; and 4:2:2 (1080p, 360p) and 4:4:4 (360p) JPEG streams for the chroma halving path.
# Existing files are kept.
set -eu
dir=$1
mkdir -p "$dir"
make() { # make NAME SIZE FRAMES ENCODER-OPTIONS...
    name=$1 size=$2 frames=$3
    shift 3
    [ -s "$dir/$name" ] && return 0
    echo "making $dir/$name" >&2
    ffmpeg -nostdin -hide_banner -loglevel error -y \
        -f lavfi -i "testsrc2=size=$size:rate=25,noise=alls=2:allf=t" \
        -frames:v "$frames" "$@" "$dir/$name.tmp" && mv "$dir/$name.tmp" "$dir/$name"
}
x264="-c:v libx264 -preset veryfast -profile:v main -bf 0 -g 50 -crf 26 -f h264"
make h264-1080p.h264 1920x1080 100 $x264
make h264-360p.h264 640x360 300 $x264
make mpeg4-1080p.m4v 1920x1080 100 -c:v mpeg4 -q:v 6 -g 50 -f m4v
make mpeg4-360p.m4v 640x360 300 -c:v mpeg4 -q:v 6 -g 50 -f m4v
make mjpeg-1080p.mjpeg 1920x1080 100 -c:v mjpeg -q:v 8 -pix_fmt yuvj420p -f mjpeg
make mjpeg-360p.mjpeg 640x360 300 -c:v mjpeg -q:v 8 -pix_fmt yuvj420p -f mjpeg
make mjpeg422-1080p.mjpeg 1920x1080 100 -c:v mjpeg -q:v 8 -pix_fmt yuvj422p -f mjpeg
make mjpeg422-360p.mjpeg 640x360 300 -c:v mjpeg -q:v 8 -pix_fmt yuvj422p -f mjpeg
make mjpeg444-360p.mjpeg 640x360 300 -c:v mjpeg -q:v 8 -pix_fmt yuvj444p -f mjpeg
